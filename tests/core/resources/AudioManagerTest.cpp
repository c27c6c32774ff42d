// Music and sounds: the music source and the growing pool of sound sources, the stored mute
// switches, the Christmas music, missing clips, the delayed firework, and the shipped clips.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/GameConfig.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/resources/AudioManager.h"
#include "core/resources/PlaySoundDelay.h"
#include "core/resources/ResourceManager.h"
#include "engine/AudioBackend.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/NullAudioBackend.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/StoreFixture.h"
#include "tests/fixtures/TempAssets.h"
#include "tests/fixtures/TestWav.h"

namespace bubble {
namespace {

using engine::AudioRecord;
using engine::LogLevel;

constexpr double kFrame = 1.0 / 60.0;
constexpr double kShortSound = 0.05;  // seconds: 3 frames
constexpr double kLongSound = 1.0;    // seconds

// Puts the null backend in place of a sound device and writes silent clips to a temporary assets
// folder. The backend's records then tell what was started and how loud, and a clip's length
// decides how many frames its source stays busy.
class AudioManagerTest : public testing::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    // Chosen before a test adds its first source, so that the records hold everything the test
    // starts. The pointer is good until Shutdown in TearDown.
    backend = &engine::AudioBackend::UseNull();
    for (const char* music : {"bgm", "bgm_play", "bgmxmas"}) assets.Write(std::string("Audios/") + music + ".wav", test::SilentWav(2.0));
    assets.Write("Audios/pop.wav", test::SilentWav(kLongSound));
    assets.Write("Audios/button.wav", test::SilentWav(kShortSound));
    assets.Write("Audios/firework.wav", test::SilentWav(kShortSound));
    assets.Write("Audios/Obstacle/ice.wav", test::SilentWav(kShortSound));
  }
  void TearDown() override {
    // The switch is static and would carry over to the next test. Resetting it here also covers a
    // test that a failed ASSERT ended early.
    GameConfig::christamas_version = false;
    engine::AudioBackend::Shutdown();
    StoreFixture::TearDown();
  }

  // The start scene's manager: an object with a music source and a first sound source.
  AudioManager* MakeManager() {
    engine::GameObject* object = world.CreateObject("AudioManager");
    // Both sources come before the manager, which takes them over as it is added: tests read the
    // music source straight afterwards, without a frame in between.
    object->AddComponent<engine::AudioSource>();
    object->AddComponent<engine::AudioSource>();
    return object->AddComponent<AudioManager>();
  }
  void StepFrames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  // Counts the starts of one clip since the records were last cleared. The name is the full
  // resource path without extension, such as "Audios/pop", and each match adds 1.
  int Plays(const std::string& clip) const {
    int n = 0;
    for (const AudioRecord& r : backend->records()) n += r.kind == AudioRecord::Kind::Play && r.clip == clip;
    return n;
  }

  // Declared before the world and therefore destroyed after it, so the assets folder outlives the
  // objects that use its clips.
  test::TempAssets assets;
  engine::World world;
  engine::NullAudioBackend* backend = nullptr;
};

TEST_F(AudioManagerTest, StartsTheMusicWithTheStoredSwitches) {
  struct Case {
    bool christmas, bgmMute, soundMute;
    const char* music;
  };
  // The rows show that the choice of music depends on the Christmas switch alone and that the two
  // mute switches work apart: the third row mutes the sounds but not the music.
  for (const Case& c : {Case{false, false, false, "Audios/bgm"}, Case{false, true, true, "Audios/bgm"},
                        Case{true, false, true, "Audios/bgmxmas"}}) {
    engine::World scene;
    GameConfig::christamas_version = c.christmas;
    // The switches are stored before the manager is added, because the checks follow without a
    // frame or another call that could apply them later.
    Prefs::Instance().SetBool(PrefsKeyDef::BGM_MUTE, c.bgmMute);
    Prefs::Instance().SetBool(PrefsKeyDef::SOUND_MUTE, c.soundMute);
    backend->ClearRecords();
    engine::GameObject* object = scene.CreateObject("AudioManager");
    object->AddComponent<engine::AudioSource>();
    object->AddComponent<engine::AudioSource>();
    object->AddComponent<AudioManager>();

    engine::AudioSource* music = AudioManager::BgmAudioSource();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->clip()->name(), c.music);
    EXPECT_TRUE(music->loop());
    EXPECT_TRUE(music->isPlaying()) << "a muted music source plays on, silently";
    EXPECT_EQ(music->mute(), c.bgmMute);
    ASSERT_EQ(AudioManager::SoundAudioSources().size(), 1u);
    EXPECT_EQ(AudioManager::SoundAudioSources()[0]->mute(), c.soundMute);
    ASSERT_FALSE(backend->records().empty());
    // The first record is the start of the music. Muted music is started too, at volume 0, which
    // is why it can be unmuted in place.
    EXPECT_EQ(backend->records().front().volume, c.bgmMute ? 0.f : 1.f);
  }
}

TEST_F(AudioManagerTest, UnmutingTheMusicMakesItHeardInPlace) {
  Prefs::Instance().SetBool(PrefsKeyDef::BGM_MUTE, true);
  MakeManager();
  StepFrames(30);
  // Drops the record of the silent start, so the one record expected below can only come from
  // SetMute. Its kind is Volume and not Play: the music goes on from where it was, half a second
  // in.
  backend->ClearRecords();
  AudioManager::BgmAudioSource()->SetMute(false);  // what the settings dialog does
  ASSERT_EQ(backend->records().size(), 1u);
  EXPECT_EQ(backend->records()[0].kind, AudioRecord::Kind::Volume);
  EXPECT_EQ(backend->records()[0].volume, 1.f);
}

TEST_F(AudioManagerTest, TheSameMusicKeepsPlayingAndAnotherStartsFromTheBeginning) {
  MakeManager();
  AudioManager::PlayBgm("bgm");
  AudioManager::PlayBgm("bgm");
  // The one start is the manager's own; both calls found "bgm" already playing and left it alone.
  EXPECT_EQ(Plays("Audios/bgm"), 1);
  AudioManager::PlayBgm("bgm_play");
  AudioManager::PlayBgm("bgm");
  EXPECT_EQ(Plays("Audios/bgm_play"), 1);
  // Coming back from another music is a new start, so the manager's own and this one make 2.
  EXPECT_EQ(Plays("Audios/bgm"), 2);
  EXPECT_EQ(AudioManager::BgmAudioSource()->clip()->name(), "Audios/bgm");
}

TEST_F(AudioManagerTest, OverlappingSoundsGrowThePoolAndStoppedSourcesAreReused) {
  AudioManager* audio = MakeManager();
  audio->PlaySound("pop");
  audio->PlaySound("pop");  // the same clip again: a second copy on a new source
  auto pool = AudioManager::SoundAudioSources();
  ASSERT_EQ(pool.size(), 2u);
  EXPECT_TRUE(pool[0]->isPlaying());
  EXPECT_TRUE(pool[1]->isPlaying());
  EXPECT_FALSE(pool[1]->mute());
  EXPECT_FALSE(pool[1]->loop());
  EXPECT_EQ(Plays("Audios/pop"), 2);

  // 61 frames are about 1.02 s, just past the 1 s clip. Both sources have stopped, so the next
  // sound takes one of them and the pool stays at two.
  StepFrames(61);  // both done
  audio->PlaySound("pop");
  EXPECT_EQ(AudioManager::SoundAudioSources().size(), 2u);
}

TEST_F(AudioManagerTest, AThousandSoundsInTurnNeedOneSource) {
  AudioManager* audio = MakeManager();
  for (int i = 0; i < 1000; ++i) {
    audio->PlaySound("button");
    // Four frames are about 0.067 s, longer than the 0.05 s clip, so the source is free again
    // before the next sound. Three frames would end exactly on the clip's length.
    StepFrames(4);
  }
  EXPECT_EQ(AudioManager::SoundAudioSources().size(), 1u);
  EXPECT_EQ(Plays("Audios/button"), 1000);
}

TEST_F(AudioManagerTest, MutedSoundsNeitherLoadNorPlay) {
  Prefs::Instance().SetBool(PrefsKeyDef::SOUND_MUTE, true);
  AudioManager* audio = MakeManager();
  // Removes the record of the music the manager started, so that an empty list means no sound was
  // played.
  backend->ClearRecords();
  test::LogCapture log;
  audio->PlaySound("pop");
  audio->PlaySound("no_such_sound");  // not even looked for
  EXPECT_TRUE(backend->records().empty());
  // An unmuted missing clip logs an error, so the silent log shows that the mute switch is checked
  // before the clip is looked up.
  EXPECT_TRUE(log.lines.empty());
  EXPECT_EQ(AudioManager::SoundAudioSources().size(), 1u);
}

TEST_F(AudioManagerTest, TheSoundSwitchIsFollowedWhicheverWayItIsStored) {
  AudioManager* audio = MakeManager();
  audio->PlaySound("button");
  engine::SettingsStore::Shared().SetInt(PrefsKeyDef::SOUND_MUTE, 1);  // not through Prefs
  audio->PlaySound("button");
  Prefs::Instance().SetBool(PrefsKeyDef::SOUND_MUTE, false);
  audio->PlaySound("button");
  // The new store has no switch yet. The manager last saw false, so the write of true below must
  // reach it even though the store itself was exchanged.
  engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  Prefs::Instance().SetBool(PrefsKeyDef::SOUND_MUTE, true);
  audio->PlaySound("button");
  // Heard are the first sound, with nothing stored, and the third, after the switch went back to
  // false; the second and fourth are muted.
  EXPECT_EQ(Plays("Audios/button"), 2);
}

TEST_F(AudioManagerTest, ChangeSoundMutesEverySoundSourceButNotTheMusic) {
  AudioManager* audio = MakeManager();
  // Two overlapping sounds make a pool of two, so the loops below check a source the manager added
  // itself as well as the first one.
  audio->PlaySound("pop");
  audio->PlaySound("pop");
  AudioManager::ChangeSound(true);
  for (engine::AudioSource* source : AudioManager::SoundAudioSources()) EXPECT_TRUE(source->mute());
  EXPECT_FALSE(AudioManager::BgmAudioSource()->mute());
  AudioManager::ChangeSound(false);
  for (engine::AudioSource* source : AudioManager::SoundAudioSources()) EXPECT_FALSE(source->mute());
}

TEST_F(AudioManagerTest, ObstacleSoundsComeFromTheirFolder) {
  AudioManager* audio = MakeManager();
  audio->PlayObstacleSound("ice");
  EXPECT_EQ(Plays("Audios/Obstacle/ice"), 1);
}

TEST_F(AudioManagerTest, AMissingClipIsLoggedAndPlaysNothing) {
  AudioManager* audio = MakeManager();
  backend->ClearRecords();
  test::LogCapture log;
  EXPECT_NO_THROW(audio->PlaySound("no_such_sound"));
  EXPECT_NO_THROW(AudioManager::PlayBgm("no_such_music"));
  // One error for each call. LoadAudioClip throws for a missing clip, so the manager has to catch
  // that and log it, as its callers expect no exception.
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(backend->records().empty());
  // A failed change of music leaves the old one in place and playing.
  EXPECT_EQ(AudioManager::BgmAudioSource()->clip()->name(), "Audios/bgm");
  EXPECT_TRUE(AudioManager::BgmAudioSource()->isPlaying());
}

// The manager keeps the clips it played; a new assets folder must still be heard.
TEST_F(AudioManagerTest, ASoundPlaysTheClipOfTheCurrentAssetsFolder) {
  AudioManager* audio = MakeManager();
  audio->PlaySound("pop");
  audio->PlaySound("pop");
  // Creating a second assets folder makes it the current one, while the first still exists.
  test::TempAssets other;
  other.Write("Audios/pop.wav", test::SilentWav(kShortSound));
  audio->PlaySound("pop");
  const auto pool = AudioManager::SoundAudioSources();
  // No frame has passed, so both long sounds still play and the third needs a source of its own.
  // That keeps the old and the new clip side by side for comparison.
  ASSERT_EQ(pool.size(), 3u);
  EXPECT_EQ(pool[0]->clip(), pool[1]->clip());
  EXPECT_DOUBLE_EQ(pool[1]->clip()->length(), kLongSound);
  EXPECT_DOUBLE_EQ(pool[2]->clip()->length(), kShortSound);
}

TEST_F(AudioManagerTest, AManagerWithoutSourcesMakesItsOwn) {
  // Without sources on its object the manager adds one for the music and one for the sounds, and
  // still starts the music.
  world.CreateObject("AudioManager")->AddComponent<AudioManager>();
  ASSERT_NE(AudioManager::BgmAudioSource(), nullptr);
  EXPECT_EQ(AudioManager::SoundAudioSources().size(), 1u);
  EXPECT_EQ(Plays("Audios/bgm"), 1);
}

TEST_F(AudioManagerTest, WithoutAManagerTheStaticCallsDoNothing) {
  // Holds only if the managers of earlier tests took themselves out of the static instance when
  // their worlds went.
  ASSERT_EQ(AudioManager::Instance(), nullptr);
  AudioManager::PlayBgm("bgm");
  AudioManager::ChangeSound(true);
  EXPECT_EQ(AudioManager::BgmAudioSource(), nullptr);
  EXPECT_TRUE(backend->records().empty());
}

TEST_F(AudioManagerTest, TheDelayedFireworkPlaysThenItsObjectGoes) {
  MakeManager();
  engine::GameObject* effect = world.CreateObject("Firework");
  effect->AddComponent<PlaySoundDelay>();
  // The object is expected to vanish, so a handle is asked instead of the raw pointer, which would
  // dangle.
  engine::Handle<engine::GameObject> handle(effect);
  StepFrames(20);  // 0.33 s
  EXPECT_EQ(Plays("Audios/firework"), 0);
  // The sound falls between frame 20 (0.33 s) and frame 22 (0.37 s), and the object goes between
  // frame 80 (1.33 s) and frame 83 (1.38 s).
  StepFrames(2);
  EXPECT_EQ(Plays("Audios/firework"), 1);
  StepFrames(58);  // 1.33 s
  EXPECT_TRUE(handle);
  StepFrames(3);
  EXPECT_FALSE(handle);
}

// Every clip the game names by code, found in the shipped (generated) content.
TEST(ShippedSounds, EveryNamedClipLoads) {
  engine::Resources::Shared().SetRoot(engine::Resources::DefaultRoot("", nullptr));
  const char* sounds[] = {
      "bgm", "bgmxmas", "bgm_play", "boom", "button", "button_click", "button_aligned_click", "chain", "change",
      "charge", "collision", "difficulty", "drop", "energy", "firework", "gold_collect", "item", "pop", "rebound",
      "shoot", "shoot_beam", "slime_bomb", "stamp", "start", "win", "windows", "star_mid1", "star_mid2",
      "star_mid3", "star1", "star2", "star3"};
  // Letter case is part of a name: on a case-sensitive file system "Pinwheel" would not be found
  // as "pinwheel".
  const char* obstacleSounds[] = {"blackhole", "brush", "cloud", "ice", "kite", "lightning_blast", "lightning_shoot",
                                  "Pinwheel", "Random_mine", "slimebomb", "spike", "wings_change", "wings_fly",
                                  "binary_stone", "colorchange"};
  std::vector<std::string> names(std::begin(sounds), std::end(sounds));
  for (const char* o : obstacleSounds) names.push_back(std::string("Obstacle/") + o);
  for (const std::string& name : names) {
    std::shared_ptr<const engine::AudioClip> clip;
    // LoadAudioClip throws both for a missing file and for one that is no clip, so not throwing is
    // enough. EXPECT lets the loop go on, and one run lists every name that fails.
    EXPECT_NO_THROW(clip = ResourceManager::LoadAudioClip(name, false)) << name;
  }
}

}  // namespace
}  // namespace bubble
