// servidor_x_prueba.h - a private virtual X server for the X11 tests and
// benchmarks.
//
// Each ServidorX starts its own Xvfb (1024 x 768 x 24) on a display number
// the server picks itself (-displayfd), so that tests running side by side
// never share one, and stops it when it goes.  Servers started side by side
// may race for one display number, and the loser ends at once: a start is
// tried a few times before it counts as failed.  Where Xvfb is not installed,
// or it never starts, the caller fails with the reason.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

inline std::string busca_xvfb()
{
    const char *path = getenv("PATH");
    std::string todo = path ? path : "/usr/bin:/bin";
    size_t i = 0;
    while (i <= todo.size()) {
        size_t j = todo.find(':', i);
        if (j == std::string::npos) j = todo.size();
        std::string f = todo.substr(i, j - i) + "/Xvfb";
        if (j > i && access(f.c_str(), X_OK) == 0) return f;
        i = j + 1;
    }
    return "";
}

class ServidorX {
public:
    ServidorX() = default;
    ServidorX(const ServidorX &) = delete;
    ServidorX &operator=(const ServidorX &) = delete;
    ~ServidorX() { para(); }

    // Starts the server; false (with the reason in error()) when it cannot.
    // With ipc_aparte the server runs in an IPC namespace of its own, where
    // it cannot see our shared-memory segments.
    bool arranca(bool ipc_aparte = false)
    {
        for (int intento = 0; intento < 5; intento++) {
            if (arranca_una_vez(ipc_aparte)) return true;
            if (error_ != "Xvfb did not start") return false;
            usleep(200000 * (intento + 1));
        }
        return false;
    }

    const std::string &pantalla() const { return pantalla_; }
    const std::string &error() const { return error_; }

    void para()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            int st;
            waitpid(pid_, &st, 0);
        }
        pid_ = -1;
    }

private:
    bool arranca_una_vez(bool ipc_aparte)
    {
        std::string xvfb = busca_xvfb();
        if (xvfb.empty()) {
            error_ = "Xvfb is not installed";
            return false;
        }
        int tubo[2];
        if (pipe(tubo) != 0) {
            error_ = "pipe failed";
            return false;
        }
        pid_ = fork();
        if (pid_ < 0) {
            error_ = "fork failed";
            close(tubo[0]);
            close(tubo[1]);
            return false;
        }
        if (pid_ == 0) {
            close(tubo[0]);
            int nulo = open("/dev/null", O_RDWR);
            if (nulo >= 0) {
                dup2(nulo, 1);
                dup2(nulo, 2);
            }
            std::string fd = std::to_string(tubo[1]);
            if (ipc_aparte)
                execlp("unshare", "unshare", "--ipc", xvfb.c_str(), "-displayfd", fd.c_str(), "-screen", "0",
                       "1024x768x24", "-nolisten", "tcp", "-noreset", (char *)nullptr);
            else
                execl(xvfb.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
                      "tcp", "-noreset", (char *)nullptr);
            _exit(127);
        }
        close(tubo[1]);
        std::string numero;
        struct pollfd p = {tubo[0], POLLIN, 0};
        for (int vueltas = 0; vueltas < 200; vueltas++) {   // at most 20 s
            if (poll(&p, 1, 100) > 0) {
                char c;
                ssize_t n = read(tubo[0], &c, 1);
                if (n <= 0) break;
                if (c == '\n') break;
                numero += c;
            }
        }
        close(tubo[0]);
        if (numero.empty()) {
            error_ = "Xvfb did not start";
            para();
            return false;
        }
        pantalla_ = ":" + numero;
        return true;
    }

public:
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = -1;
    std::string pantalla_;
    std::string error_;
};
