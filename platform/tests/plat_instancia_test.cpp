// One instance per program: the claim, the hand-over to the first instance,
// starts at the same moment, and a killed holder.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "plat_instancia.h"
#include "plat_reloj.h"
#include "plat_ventana.h"
#include "plat_ventana_prueba.h"

namespace fs = std::filesystem;

namespace {

// A start of the helper program (see its head).  It waits on `barrera` (a
// pipe's read end; -1: it does not wait) and closes `otro` (the write end)
// first; with `salida` its output comes back through a pipe.
pid_t arranca(const std::string &clase, int esperadas, int barrera = -1, int otro = -1, int *salida = nullptr)
{
    int tubo[2] = {-1, -1};
    if (salida && pipe(tubo) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        if (otro >= 0) close(otro);
        if (salida) {
            dup2(tubo[1], 1);
            close(tubo[0]);
            close(tubo[1]);
        }
        std::string n = std::to_string(esperadas), fd = std::to_string(barrera);
        if (barrera >= 0)
            execl(AYUDANTE_INSTANCIA, AYUDANTE_INSTANCIA, clase.c_str(), n.c_str(), fd.c_str(), (char *)nullptr);
        else
            execl(AYUDANTE_INSTANCIA, AYUDANTE_INSTANCIA, clase.c_str(), n.c_str(), (char *)nullptr);
        _exit(99);
    }
    if (salida) {
        close(tubo[1]);
        *salida = tubo[0];
    }
    return pid;
}

int espera_fin(pid_t pid)
{
    int st = 0;
    if (waitpid(pid, &st, 0) != pid) return -1;
    return WIFEXITED(st) ? WEXITSTATUS(st) : 100 + (WIFSIGNALED(st) ? WTERMSIG(st) : 0);
}

// One line of a helper's output.
std::string lee_linea(int fd)
{
    std::string r;
    char c;
    while (read(fd, &c, 1) == 1 && c != '\n') r += c;
    return r;
}

// Every file and folder under a folder with its size and modification time.
std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> foto(const fs::path &raiz)
{
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> r;
    for (const auto &e : fs::recursive_directory_iterator(raiz)) {
        if (e.is_fifo()) continue;   // a FIFO holds nothing; writing into it stamps its times
        uintmax_t t = e.is_regular_file() ? e.file_size() : 0;
        r[e.path().string()] = {t, e.last_write_time()};
    }
    return r;
}

class Instancia : public VentanaPrueba {
protected:
    void SetUp() override
    {
        VentanaPrueba::SetUp();
        plat_clase_t c{};
        c.nombre = "TRABEX";
        c.proc = proc_prueba;
        ASSERT_TRUE(plat_clase_registra(&c));
    }
    void TearDown() override
    {
        plat_instancia_suelta();
        VentanaPrueba::TearDown();
    }
    // The program's main window, minimised, with another window active.
    static plat_hwnd_t principal_minimizada()
    {
        plat_hwnd_t h = plat_ventana_crea(0, "TRABEX", "TRABEX", PLAT_WS_CAPTION | PLAT_WS_SYSMENU | PLAT_WS_VISIBLE,
                                          10, 10, 300, 200, nullptr, 0, nullptr);
        plat_ventana_muestra(h, PLAT_SW_MINIMIZE);
        superior(400, 10, 50, 50);   // some other program's window has the front
        return h;
    }
};

TEST_F(Instancia, LockFileIsNamedByTheClassInsideTheDrive)
{
    char ruta[4096];
    ASSERT_EQ(plat_instancia_ruta("trabex", ruta, sizeof ruta), 0);
    EXPECT_EQ(fs::path(ruta), unidad_.en("usr/VELK/INSTANC/TRABEX.LCK"));
    // a name can never leave the folder
    ASSERT_EQ(plat_instancia_ruta("../../x y", ruta, sizeof ruta), 0);
    EXPECT_EQ(fs::path(ruta), unidad_.en("usr/VELK/INSTANC/______X_Y.LCK"));
    EXPECT_EQ(plat_instancia_ruta("", ruta, sizeof ruta), -1);
    EXPECT_EQ(plat_instancia_toma(""), PLAT_INSTANCIA_ERROR);
    EXPECT_EQ(plat_instancia_ruta("TRABEX", ruta, 8), -1);
}

TEST_F(Instancia, FirstStartHoldsTheProgramAndOtherProgramsRunBeside)
{
    EXPECT_FALSE(plat_instancia_tiene());
    ASSERT_EQ(plat_instancia_toma("Trabex"), PLAT_INSTANCIA_PRIMERA);
    EXPECT_TRUE(plat_instancia_tiene());
    EXPECT_TRUE(plat_instancia_escucha());
    EXPECT_EQ(plat_instancia_toma("TRABEX"), PLAT_INSTANCIA_PRIMERA);   // the same program again
    EXPECT_EQ(plat_instancia_toma("LUMBRA"), PLAT_INSTANCIA_ERROR);     // one claim a process
    EXPECT_TRUE(fs::exists(unidad_.en("usr/VELK/INSTANC/TRABEX.LCK")));
    EXPECT_TRUE(fs::is_fifo(unidad_.en("usr/VELK/INSTANC/TRABEX.PET")));

    int salida = -1;
    pid_t otro = arranca("LUMBRA", -1, -1, -1, &salida);   // another program of the suite
    ASSERT_GT(otro, 0);
    EXPECT_EQ(lee_linea(salida), "primera");
    close(salida);
    kill(otro, SIGKILL);
    espera_fin(otro);

    plat_instancia_suelta();
    EXPECT_FALSE(plat_instancia_tiene());
    EXPECT_FALSE(fs::exists(unidad_.en("usr/VELK/INSTANC/TRABEX.PET")));
}

TEST_F(Instancia, SecondStartBringsTheFirstForwardAndTouchesNoFile)
{
    plat_hwnd_t h = principal_minimizada();
    ASSERT_EQ(plat_instancia_toma("TRABEX"), PLAT_INSTANCIA_PRIMERA);
    bombea();
    EXPECT_TRUE(plat_ventana_minimizada(h));
    auto antes = foto(unidad_.raiz());

    EXPECT_EQ(espera_fin(arranca("trabex", 0)), 0);   // the second start ends with 0
    EXPECT_EQ(foto(unidad_.raiz()), antes);

    bombea();   // the first instance's loop sees the request
    EXPECT_EQ(plat_instancia_num_peticiones(), 1);
    EXPECT_FALSE(plat_ventana_minimizada(h));
    EXPECT_EQ(plat_ventana_activa_actual(), h);
}

TEST_F(Instancia, BlockingReadInRealTimeWakesForASecondStart)
{
    plat_hwnd_t h = principal_minimizada();
    ASSERT_EQ(plat_instancia_toma("TRABEX"), PLAT_INSTANCIA_PRIMERA);
    bombea();
    plat_reloj_pon_modo(PLAT_RELOJ_REAL);
    plat_ventana_pon_gancho_bloqueo([]() -> BOOL { return FALSO; });   // nothing else could wake it
    pid_t segundo = arranca("TRABEX", 0);
    plat_msg_t m;
    EXPECT_EQ(plat_mensaje_lee(&m, nullptr, 0, 0), 1);   // the restored window's paint
    EXPECT_EQ(espera_fin(segundo), 0);
    EXPECT_FALSE(plat_ventana_minimizada(h));
    EXPECT_EQ(plat_ventana_activa_actual(), h);
}

TEST_F(Instancia, RequestBeforeTheMainWindowExistsWaitsForIt)
{
    ASSERT_EQ(plat_instancia_toma("TRABEX"), PLAT_INSTANCIA_PRIMERA);
    EXPECT_EQ(espera_fin(arranca("TRABEX", 0)), 0);
    bombea();
    EXPECT_EQ(plat_instancia_num_peticiones(), 1);
    plat_hwnd_t h = principal_minimizada();
    bombea();
    EXPECT_FALSE(plat_ventana_minimizada(h));
    EXPECT_EQ(plat_ventana_activa_actual(), h);
    // served once: minimised again, it stays so
    plat_ventana_muestra(h, PLAT_SW_MINIMIZE);
    bombea();
    EXPECT_TRUE(plat_ventana_minimizada(h));
}

TEST_F(Instancia, KilledHolderLeavesNoClaimBehind)
{
    int salida = -1;
    pid_t primero = arranca("TRABEX", -1, -1, -1, &salida);
    ASSERT_GT(primero, 0);
    ASSERT_EQ(lee_linea(salida), "primera");
    close(salida);
    EXPECT_EQ(plat_instancia_toma("TRABEX"), PLAT_INSTANCIA_OTRA);
    EXPECT_FALSE(plat_instancia_tiene());
    kill(primero, SIGKILL);
    espera_fin(primero);
    // its FIFO is still there; the next start takes the program and the FIFO over
    EXPECT_EQ(plat_instancia_toma("TRABEX"), PLAT_INSTANCIA_PRIMERA);
    plat_hwnd_t h = principal_minimizada();
    bombea();
    EXPECT_TRUE(plat_ventana_minimizada(h));   // the request sent to the dead one is not ours
    EXPECT_EQ(espera_fin(arranca("TRABEX", 0)), 0);
    bombea();
    EXPECT_FALSE(plat_ventana_minimizada(h));
}

TEST_F(Instancia, StartsAtTheSameMomentLeaveExactlyOneRunning)
{
    const int N = 6;
    for (int vuelta = 0; vuelta < 4; vuelta++) {
        int barrera[2];
        ASSERT_EQ(pipe(barrera), 0);
        std::vector<pid_t> hijos;
        for (int i = 0; i < N; i++) hijos.push_back(arranca("TRABEX", N - 1, barrera[0], barrera[1]));
        close(barrera[0]);
        close(barrera[1]);   // every start is let go at once
        int primeras = 0, segundas = 0;
        for (pid_t p : hijos) {
            int r = espera_fin(p);
            if (r == 1) primeras++;            // it ran, and the others all reached it
            else if (r == 0) segundas++;
            else ADD_FAILURE() << "vuelta " << vuelta << ": salida " << r;
        }
        EXPECT_EQ(primeras, 1) << "vuelta " << vuelta;
        EXPECT_EQ(segundas, N - 1) << "vuelta " << vuelta;
    }
}

}  // namespace
