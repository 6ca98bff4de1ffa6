# The tests that take longest, with their seconds at four jobs on the sanitized build, so that ctest
# starts them first even on a clean build with no timings of its own yet (it keeps those in
# Testing/Temporary/CTestCostData.txt and prefers them once it has them). A suite that starts a long test
# last ends that long after the rest. Only the order counts: a name that no longer exists is skipped.
set(ovaro_test_costs
  "RemindersAndAdsProgram.OnADesktopTheDaemonShowsADueReminderAndItsClickCountsAsTheOpening=33"
  "StoreKillSweep.ADailyClaimIsPaidWithItsDayAtEveryKill=21"
  "RunningGame.TheNetworkWindowReturnsUntilTheConfigurationHostIsUp=20"
  "HudFinishScreenshot/HudFinishShape.TheRaceBarShowsThePlayerAfterTwoAndNineWins/450x800=18"
  "HudFinishScreenshot/HudFinishShape.TheRaceBarShowsThePlayerAfterTwoAndNineWins/1280x720=18"
  "RunningGame.APushMessageDroppedIntoTheInboxIsLoggedOnce=17"
  "StoreKillSweep.ASendIsWholeOrNotMadeAtEveryKill=16"
  "AdsScreenshot.TheBannerSitsUnderTheButtonsAndAnInterstitialCoversTheGame=16"
  "RewardScreensScreenshot.GiftAndWalletShowAndTheWalletLeavesNoShadeBehind=15"
  "StartupProgram.HeadlessRunsReachTheGameSceneAndReportRetentionOnTheSecondRun=15"
  "BoardFramingPicture.TallPhoneShapeTheBoardFillsTheRoomBetweenTheHudAndTheButtons=14"
  "BoardFramingPicture.PhoneShapeTheBoardFillsTheRoomBetweenTheHudAndTheButtons=14"
  "BoardFramingPicture.DesktopShapeTheBoardFillsTheRoomBetweenTheHudAndTheButtons=13"
  "RemindersAndAdsProgram.WithTheBackendAnAudioAdPlaysAndATransactionReminderOpensTheWallet=14"
  "AdsProgram.TheGoldenPinsMultiplierPaysWhatItsClaimButtonShowsAfterARewardedAd=13"
  "AdsProgram.AddSecondsRestartsTheHardLevelWithTwoMoreSecondsBehindABubbleBurst=12"
  "AdsProgram.WithNoFillAnywhereTheNoAdWindowShowsAndNothingIsPaid=12"
  "LevelVerify.RandomOrdersAreSpreadOverTheJobsAndTheirLossesNamed=12"
  "AdsProgram.LoadingEndsOnAnAppOpenAdAndSkipLevelPaysTheNextLevelAfterARewardedAd=11"
  "WalletScript.LockMaintenanceAndReceiveScreensOnEitherSideOfTheThreshold=11"
  "YandexProgram.ServesEveryKindAfterAudienceNetworkAndShowsAnAppOpenAdOnReturn=10"
  "StoreKillSweep.ARefundIsPaidOnceAtEveryKill=10"
  "LevelPaceScript.AWrongOrderLosesALevelThatNeedsALowerPinFirst=10"
  "PuzzleScript.TheGoldenPinPaysItsBonusAndTheLevelPlaysOn=9"
  "PinLevelScript.ABombLevelPulledInTheWrongOrderExplodesAndIsLost=9"
  "LevelReplay.ALevelPlaysTheSameAfterOtherLevelsAndAsTheLevelCheckPlaysIt=8"
  "HudFinishScreenshot.SkipLevelCarriesTheAdTag=8"
  "PinLevelScript.ALevelChosenInTheMenuIsTheLevelThatLoads=7"
)
foreach(level 26 61 96 166 241)
  foreach(pace Quick Slow)
    list(APPEND ovaro_test_costs "LevelsFromFiveStretches/LevelPaceScriptRun.IsWonAndTheNextLevelStored/Level${level}${pace}=7")
  endforeach()
endforeach()
foreach(shape 450x800 1280x720)
  list(APPEND ovaro_test_costs "HudFinishScreenshot/HudFinishShape.TheSurpriseIconLiesUnderTheLoseScreenAndTakesNoPress/${shape}=7")
endforeach()
foreach(shape 450x800 360x800 800x600 1280x720)
  foreach(quarter 1 2 3 4)
    list(APPEND ovaro_test_costs
      "LevelReplay/LevelReplayShape.EveryPinOfEveryLevelIsPressedWhereTheLevelCheckPressesIt/${shape}_Quarter${quarter}=5")
  endforeach()
endforeach()
foreach(entry ${ovaro_test_costs})
  string(FIND "${entry}" "=" at REVERSE)
  string(SUBSTRING "${entry}" 0 ${at} name)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${entry}" ${at} -1 seconds)
  set_tests_properties("${name}" PROPERTIES COST ${seconds})
endforeach()
