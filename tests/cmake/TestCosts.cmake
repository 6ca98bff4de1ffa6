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
# The shipped levels' parts each play on a few cores of the run and hold as many of its slots
# (PROCESSORS), so that ctest -j N keeps to N processes with the parts inside the same run, and they
# start with the longest tests. No more than a cap set for a shared machine.
set(ovaro_part_jobs 3)
if(DEFINED ENV{OVARO_JOBS} AND "$ENV{OVARO_JOBS}" MATCHES "^[0-9]+$" AND "$ENV{OVARO_JOBS}" GREATER 0 AND "$ENV{OVARO_JOBS}" LESS ovaro_part_jobs)
  set(ovaro_part_jobs $ENV{OVARO_JOBS})
endif()
foreach(part 0 1 2 3)
  set(test "Levels/LevelVerifyPart.EveryShippedLevelIsWonByItsSolutionAndEveryOrderEnds/${part}")
  list(APPEND ovaro_test_costs "${test}=30")
  set_tests_properties("${test}" PROPERTIES PROCESSORS ${ovaro_part_jobs} ENVIRONMENT "OVARO_JOBS=${ovaro_part_jobs}")
endforeach()
foreach(entry ${ovaro_test_costs})
  string(FIND "${entry}" "=" at REVERSE)
  string(SUBSTRING "${entry}" 0 ${at} name)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${entry}" ${at} -1 seconds)
  set_tests_properties("${name}" PROPERTIES COST ${seconds})
endforeach()
