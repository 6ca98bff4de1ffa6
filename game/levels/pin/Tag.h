#pragma once
// The pin level: level controller, pins, balls and their spawner, bombs, balloon balls and the scene
// tags through which they recognise each other. This header: the tags, compared as exact texts.
#include <string>

enum class Tag { Ball = 0, CupEntry = 1, Bomb = 2, Destroyer = 3, Cup = 4, Spike = 5, BalloonBall = 6, EntryBorder = 7 };

/// The tag's text as objects carry it ("Ball", "CupEntry", ...).
const std::string& TagName(Tag tag);
