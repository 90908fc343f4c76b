// plat_http_servidor.h - the tests' patch server (testsupport/
// servidor_parches.py) started on 127.0.0.1 and a free port, stopped when
// the object goes.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

// Runs the Python patch server as a child process for the lifetime of one object. The constructor
// spawns it with a port file and a log file placed beside the served folder, then polls the port
// file until a number can be read; base() and registro() build on that port and that log. The
// destructor stops the child and waits for it, so the port is closed once the object is gone.
extern char **environ;

class ServidorParches {
public:
    // `carpeta` is served; `opciones` are the server's switches.
    ServidorParches(const std::string &carpeta, std::vector<std::string> opciones = {})
    {
        // The process id and the running count keep names apart: two servers in process 812 get
        // puerto_812_1 and puerto_812_2.
        puerto_fichero_ = carpeta + "/../puerto_" + std::to_string(getpid()) + "_" + std::to_string(++cuenta());
        registro_ = puerto_fichero_ + ".registro";
        // A port file left under the same name would be read below as this server's port.
        std::filesystem::remove(puerto_fichero_);
        std::vector<std::string> a = {"python3", std::string(prueba_rutas::fuentes()) + "/testsupport/servidor_parches.py",
                                      "--carpeta", carpeta, "--puerto-fichero", puerto_fichero_,
                                      "--registro", registro_};
        a.insert(a.end(), opciones.begin(), opciones.end());
        // v points into the strings of a, so a must not change from here until the spawn; the null
        // entry ends the argument list.
        std::vector<char *> v;
        for (auto &s : a) v.push_back(s.data());
        v.push_back(nullptr);
        if (posix_spawnp(&pid_, "python3", nullptr, nullptr, v.data(), environ) != 0) pid_ = -1;
        // Up to 200 tries of 25 ms, about five seconds. If no number arrives puerto_ stays 0,
        // which is why callers check puerto() > 0 first.
        for (int i = 0; pid_ > 0 && i < 200; i++) {
            std::ifstream f(puerto_fichero_);
            if (f >> puerto_) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
    }
    ~ServidorParches()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int st;
            waitpid(pid_, &st, 0);
        }
        std::filesystem::remove(puerto_fichero_);
    }
    int puerto() const { return puerto_; }
    std::string base() const { return "http://127.0.0.1:" + std::to_string(puerto_) + "/patches/"; }
    // The requests seen so far, one line each: path, then "auth" or "-".
    std::vector<std::string> registro() const
    {
        std::vector<std::string> r;
        std::ifstream f(registro_);
        for (std::string l; std::getline(f, l);) r.push_back(l);
        return r;
    }

private:
    static int &cuenta()
    {
        static int c = 0;
        return c;
    }
    pid_t pid_ = -1;
    int puerto_ = 0;
    std::string puerto_fichero_, registro_;
};
