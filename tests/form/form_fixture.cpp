/*
 * Builds and tears down one application over one headless host per run, and turns test gestures
 * into queued host input. NewScreen replaces both and empties the scratch folder, so a test that
 * needs a settings file writes it after NewScreen and before CreateForm, which Start leaves no
 * room for. Push helpers only queue; the others also process messages once.
 */
#include "form_fixture.h"

#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {
std::unique_ptr<TApplication> app;
}

void FormTest::SetUp() {
  char tmpl[] = "/tmp/tavra-form-XXXXXX";
  // mkdtemp fills in the X's in place, hence a writable array rather than a literal.
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  dir_ = tmpl;
}

void FormTest::TearDown() {
  // The application goes first, while its host still exists and is current.
  app.reset();
  Form1 = nullptr;
  form_ = nullptr;
  host::SetCurrent(nullptr);
  host_.reset();
  std::filesystem::remove_all(dir_);
}

void FormTest::NewScreen(int w, int h, int bpp) {
  app.reset();
  Form1 = nullptr;
  form_ = nullptr;
  host_ = std::make_unique<host::HeadlessHost>(w, h, bpp);
  host::SetCurrent(host_.get());
  // Each run starts from a program folder without files.
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) std::filesystem::remove_all(entry.path());
  app = std::make_unique<TApplication>();
  Application->SetExeName(Dir() + "tavra-puzzle");
}

TForm1* FormTest::Start(int w, int h, int bpp) {
  NewScreen(w, h, bpp);
  Application->CreateForm(form_);
  return form_;
}

// A missing file reads as empty, so comparing contents also works before the file exists.
std::vector<uint8_t> FormTest::ReadFile(const std::string& name) const {
  std::ifstream in(dir_ / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void FormTest::WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) const {
  std::ofstream out(dir_ / name, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void FormTest::PushDrag(TControl* c, int dx, int dy, host::MouseButton b) {
  // The centre is taken when queuing; a later move of the control doesn't shift the input.
  const auto [x, y] = Centre(c);
  host_->PushMouseMove(x, y);
  host_->PushMouseDown(x, y, b);
  if (dx != 0 || dy != 0) host_->PushMouseMove(x + dx, y + dy);
  host_->PushMouseUp(x + dx, y + dy, b);
}

void FormTest::Drag(TControl* c, int dx, int dy, host::MouseButton b) {
  PushDrag(c, dx, dy, b);
  Application->ProcessMessages();
}

void FormTest::Type(const std::string& text) {
  host_->PushText(text);
  Application->ProcessMessages();
}

void FormTest::PressKey(int key) {
  host_->PushKey(key);
  Application->ProcessMessages();
}
