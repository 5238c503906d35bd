// A scratch folder per test, with one file of the game's in it.
#pragma once

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

class GameFileTest : public testing::Test {
 protected:
  explicit GameFileTest(const char* file_name) : file_name_(file_name) {}
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("tavra-" + std::to_string(getpid()) + "-" + testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / file_name_).string();
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(dir_, ec);
  }
  void Put(const std::string& b) { std::ofstream(path_, std::ios::binary) << b; }
  void Put(const std::vector<uint8_t>& b) { Put(std::string(b.begin(), b.end())); }
  template <class Container = std::string>
  Container Get() const {
    std::ifstream in(path_, std::ios::binary);
    return Container(std::istreambuf_iterator<char>(in), {});
  }
  // A socket under the file's name: there and no folder, yet open() refuses
  // it, root or not. Its descriptor (close it when done), or -1.
  int BindSocket() const {
    const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (sock < 0 || path_.size() >= sizeof addr.sun_path) return -1;
    std::copy(path_.begin(), path_.end(), addr.sun_path);
    if (bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
      close(sock);
      return -1;
    }
    return sock;
  }
  size_t FolderEntries() const {
    return size_t(std::distance(std::filesystem::directory_iterator(dir_), {}));
  }

  std::filesystem::path dir_;
  std::string path_;

 private:
  const char* file_name_;
};
