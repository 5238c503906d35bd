// Runs the real main form on the headless host: a fresh application, a
// screen of a chosen size, a scratch folder as the program's folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "form/Unit1.h"
#include "host/headless/headless_host.h"

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes a new application on a w x h screen; the form is not built yet.
  void NewScreen(int w = 1024, int h = 768, int bpp = 24);
  // Builds the form and runs its start-up to the end.
  TForm1* Start(int w = 1024, int h = 768, int bpp = 24);
  // Runs the message loop until it ends, as the main program does.
  void RunLoop() { Application->Run(); }

  std::string Dir() const { return dir_.string() + "/"; }
  std::vector<uint8_t> ReadFile(const std::string& name) const;
  void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) const;
  bool Exists(const std::string& name) const { return std::filesystem::exists(dir_ / name); }

  // Sound ids are given in the order the form loads them: s1 .. s7.
  static int SoundId(int k) { return k - 1; }
  std::vector<int> Played() const { return host_->sounds_played; }

  // The screen position of a tile's top-left corner.
  static std::pair<int, int> At(TControl* c) { return {c->Left(), c->Top()}; }
  static std::pair<int, int> Centre(TControl* c) { return {c->Left() + c->Width() / 2, c->Top() + c->Height() / 2}; }

  // A user's click and drag: the pointer comes to the control's centre, is
  // pressed, moves (dx, dy) and is released there. The Push forms only queue
  // the input, for a handler that lets messages through to find; the others
  // then process messages once, as the message loop would.
  void PushDrag(TControl* c, int dx, int dy, host::MouseButton b = host::MouseButton::Left);
  void PushClick(TControl* c, host::MouseButton b = host::MouseButton::Left) { PushDrag(c, 0, 0, b); }
  void Drag(TControl* c, int dx, int dy, host::MouseButton b = host::MouseButton::Left);
  void Click(TControl* c, host::MouseButton b = host::MouseButton::Left) { Drag(c, 0, 0, b); }
  void DragTile(int t, int dx, int dy, host::MouseButton b = host::MouseButton::Left) {
    Drag(form_->TileImage[t], dx, dy, b);
  }
  void ClickTile(int t, host::MouseButton b = host::MouseButton::Left) { Click(form_->TileImage[t], b); }
  // Typed text, or one key, for the focused control; messages processed once.
  void Type(const std::string& text);
  void PressKey(int key);

  std::unique_ptr<host::HeadlessHost> host_;
  TForm1* form_ = nullptr;

 private:
  std::filesystem::path dir_;
};
