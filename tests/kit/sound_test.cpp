// What is played, on which channel and when.
#include "kit/popup_parts.h"
#include "kit_test.h"

namespace kit {
namespace {

// The tests ask Sound for something, let time pass, and read what reached the device: the list of
// played sounds with path, channel, volume, loops and time, and the mixer's active channels and
// gains. Most requests take effect later, so the waits are placed just before or after the moment
// expected. Where an exact start is checked, one frame of tolerance is allowed. The title is
// skipped in SetUp, so the game is already running when a test begins.
class SoundTest : public KitTest {
protected:
    void SetUp() override { skipTitle(); }

    Sound& sound() { return ui().sound; }
    // Durations of sounds are finer than the clock's unit, so they are rounded before they are
    // used as waits.
    Time lengthOf(Fx fx) { return std::chrono::round<Time>(sound().duration(fx)); }
    // Needs at least one sound played, because back() on an empty list is undefined.
    const host::ChannelMixer::Played& lastPlayed() { return driver().sounds().back(); }
    Time now() { return driver().clock().sinceStart(); }
    bool isActive(int channel) { return device().mixer.isActive(channel); }
    double gain(int channel) { return device().mixer.gain(channel); }

    /// Timers run a frame at a time.
    static constexpr double frame = 34;
};

TEST_F(SoundTest, AMusicPlaysItsFirstPartOnceThenLoopsTheSecondUntilTheNextFadesIt) {
    sound().playMusic(Music::introMusic);
    // Music starts a short moment after the request, not at once.
    wait(150ms);
    ASSERT_EQ(timesPlayed("introMusic_01"), 1);
    EXPECT_EQ(lastPlayed().volume, player().musicVolume);

    wait(lengthOf(Fx::introMusic01));
    EXPECT_EQ(lastPlayed().path, "audio/introMusic_02.aac");
    // The second part has a channel of its own, which is the one the next music has to fade.
    EXPECT_EQ(lastPlayed().channel, Sound::music2);
    EXPECT_EQ(lastPlayed().loops, platform::PlayOptions::endless);

    sound().playMusic(Music::battleMusic);
    // The new music waits for the fade of the old one: silent at 1050 ms, started by 1150 ms.
    wait(1050ms);
    EXPECT_EQ(timesPlayed("battleMusic"), 0);
    wait(100ms);
    EXPECT_EQ(timesPlayed("battleMusic_01"), 1);
    EXPECT_FALSE(device().mixer.isActive(Sound::music2));
}

TEST_F(SoundTest, ACueCallsOffWhateverWasAboutToStart) {
    sound().playMusic(Music::battleMusic);
    // Nothing sounds yet, so there is nothing to fade and the time is zero, but the pending start
    // must still be called off.
    EXPECT_EQ(sound().stopMusic(), 0ms);
    wait(2s);
    EXPECT_EQ(timesPlayed("Music"), 0);

    // The second part would fall due during the fade.
    sound().playMusic(Music::introMusic);
    // Counted from the request, so the first part, which began a little later, is still sounding
    // and needs the fade of 300 ms.
    wait(lengthOf(Fx::introMusic01));
    EXPECT_EQ(sound().stopMusic(), 300ms);
    wait(2s);
    EXPECT_EQ(timesPlayed("introMusic_02"), 0);
    EXPECT_FALSE(device().mixer.isActive(Sound::music1));
}

TEST_F(SoundTest, TheCrankFillsItsTimeWithWholeTurns) {
    const Millis ends = sound().duration(Fx::crankStart01) + sound().duration(Fx::crankStop01);
    // Turns that fit between the start and stop sounds, and the loops expected. A half goes down:
    // 0.5 gives 0 and 2.5 gives 2, but 2.6 gives 3. The negative value is a time too short even
    // for the two ends.
    for (const auto& [turns, loops] : {std::pair(-0.1, 0), {0.5, 0}, {2.5, 2}, {2.6, 3}}) {
        const std::size_t before = driver().sounds().size();
        sound().crank(ends + sound().duration(Fx::crank01) * turns);
        wait(5s);
        // Without a whole turn only the start and the stop are played; otherwise the loop comes
        // between them.
        ASSERT_EQ(driver().sounds().size() - before, loops == 0 ? 2u : 3u) << turns;
        EXPECT_EQ(driver().sounds()[before + 1].loops, loops) << turns;
        EXPECT_THAT(lastPlayed().path, testing::HasSubstr("crankStop"));
    }
}

TEST_F(SoundTest, TheHumSoundsOnlyWhileTheTouchLasts) {
    sound().electricStart();
    // The touch ends before the hum is due, which must cancel it.
    sound().electricEnd();
    wait(3s);
    EXPECT_EQ(timesPlayed("electric_01"), 0);

    sound().electricStart();
    wait(3s);
    EXPECT_TRUE(device().mixer.isActive(Sound::soundLoop));

    // A quick second touch, over before its own hum is due, must not leave the first one running.
    sound().electricStart();
    sound().electricEnd();
    wait(3s);
    EXPECT_FALSE(device().mixer.isActive(Sound::soundLoop));
}

TEST_F(SoundTest, SuspendingPausesOnlyTheMusicWhichThenGoesOnFromWhereItStopped) {
    player().soundFxVolume = 0.5;
    player().musicVolume = 0.25;
    // The two volumes differ so that music and effects can be told apart; they take effect only
    // through this call.
    sound().setVolume(player());
    sound().playMusic(Music::introMusic);
    wait(1s);
    EXPECT_EQ(lastPlayed().volume, 0.25);

    sound().play(Fx::coin01);
    const int coin = lastPlayed().channel;
    EXPECT_EQ(lastPlayed().volume, 0.5);
    sound().suspendMusic();
    // Long enough for the music to have ended had it gone on. The coin, which is not paused, does
    // end.
    wait(lengthOf(Fx::introMusic01));
    EXPECT_FALSE(isActive(coin));
    EXPECT_TRUE(isActive(Sound::music1));

    // It had played for 0.9 s.
    sound().resumeMusic();
    // The part still has its length less 0.9 s to play, so it sounds for about 0.1 s after this
    // wait and is over 200 ms later.
    wait(lengthOf(Fx::introMusic01) - 1s);
    EXPECT_TRUE(isActive(Sound::music1));
    wait(200ms);
    EXPECT_FALSE(isActive(Sound::music1));
    EXPECT_TRUE(logged("Mute Audio"));
    EXPECT_TRUE(logged("Unmute Audio"));
}

TEST_F(SoundTest, ThePopupZoomSoundEndsWithItsGrowthAndSoundsNowhereElse) {
    const Ref<Node> object = canvas().addGroup();
    // Three moves that must stay silent: a growth with false as its last argument, and the two
    // ways out.
    transitionPopUp(ui(), PopupMove::in, object, {}, false);
    transitionPopUp(ui(), PopupMove::out, object);
    transitionPopUp(ui(), PopupMove::fadeOut, object);
    wait(400ms);
    EXPECT_EQ(timesPlayed("zoomIn"), 0);

    const Time cue = now();
    EXPECT_EQ(transitionPopUp(ui(), PopupMove::inSlow, object), 350ms);
    wait(400ms);
    ASSERT_EQ(timesPlayed("zoomIn_01"), 1);
    // The sound starts late by the difference, so that it ends with the growth after 350 ms.
    EXPECT_NEAR((lastPlayed().at - cue).count(), (350ms - lengthOf(Fx::zoomIn01)).count(), frame);
}

TEST_F(SoundTest, SlidesAndFootstepsKeepToTheirTimes) {
    // Too short for the sound: it starts at once.
    sound().playBeforeEnd(Fx::coin01, 100ms);
    ASSERT_EQ(timesPlayed("coin_01"), 1);

    const Time cue = now();
    // The first sound comes at once, the second so that it ends with the slide after 1000 ms. In
    // the slide of 100 ms below they cannot both fit, which is logged.
    sound().rockSlide(1000ms);
    EXPECT_EQ(lastPlayed().path, "audio/buttonDown_05.aac");
    wait(1s);
    EXPECT_EQ(lastPlayed().path, "audio/buttonUp_05.aac");
    EXPECT_NEAR((lastPlayed().at - cue).count(), (1000ms - lengthOf(Fx::rockButtonUp)).count(), frame);
    EXPECT_FALSE(logged("Overlap"));
    sound().rockSlide(100ms);
    EXPECT_TRUE(logged("Warning: Fade Times Overlap = "));

    sound().startWalking(Fade::yes);
    EXPECT_EQ(lastPlayed().channel, Sound::walking);
    EXPECT_EQ(lastPlayed().loops, platform::PlayOptions::endless);
    // Half the gain after 750 ms, so the fade in takes about 1.5 s. The fade out further down is
    // at half after 250 ms and over by 550 ms.
    wait(750ms);
    EXPECT_NEAR(gain(Sound::walking), 0.5, 0.05);
    sound().stopWalking(Fade::no);
    EXPECT_FALSE(isActive(Sound::walking));

    sound().startWalking(Fade::no);
    EXPECT_EQ(gain(Sound::walking), 1);
    sound().stopWalking(Fade::yes);
    wait(250ms);
    EXPECT_NEAR(gain(Sound::walking), 0.5, 0.05);
    wait(300ms);
    EXPECT_FALSE(isActive(Sound::walking));
}

TEST_F(SoundTest, SeriesCountDownAndSlidesNeverOverlap) {
    // The file number counts down from 10 as the second argument rises: 0 gives 10, 9 gives 01,
    // and 40 stays at 01.
    sound().attack(TileSound::tileTouch, 0);
    sound().attack(TileSound::tilePop, 9);
    sound().attack(TileSound::tileTouchYellow, 40);
    sound().inventorySlide();
    // Comes while the first slide is still sounding and must be dropped, so its file is counted
    // once.
    sound().inventorySlide();
    for (const char* file : {"touchPrimary_10", "touchSecondary_01", "touchYellow_01", "buttonDown_05"}) {
        EXPECT_EQ(timesPlayed(file), 1) << file;
    }
}

}  // namespace
}  // namespace kit
