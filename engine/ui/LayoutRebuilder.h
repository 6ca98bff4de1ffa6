#pragma once
// LayoutRebuilder: runs the layout groups in a subtree at once (deepest first), so sizes read right
// after a change are already laid out.
class RectTransform;

class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform* root);
};
