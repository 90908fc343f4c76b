// Tests of the shared opens and the waiting locks.  Two streams of one file
// conflict as two programs do (locks and sharing marks belong to the open
// file description), so most cases run in one process: a small window of the
// test, with its own timer, watches the wait window in virtual time and lets
// the other stream go at a chosen moment.  One case runs two processes in
// real time to see that a wait ends within a second of the other program's
// unlock.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "plat_caja.h"
#include "plat_entrada.h"
#include "plat_reloj.h"
#include "plat_ventana.h"
#include "prueba_unidad.h"
#include "prueba_ventanas.h"
#include "semaforo.h"
#include "velkconf.h"
#include "velkio.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

const char FICHERO[] = "\\usr\\VELK\\F.DAT";
const char MOD[] = "prueba (BASICOS)";

// Whether the stream takes writes (the descriptor under it is read-write
// whatever the mode, for the locks).
bool escribe(FILE *f)
{
    return fputc('x', f) != EOF && fflush(f) == 0;
}

constexpr auto &texto_ventana = prueba_texto_ventana;
constexpr auto &ventana_con_titulo = prueba_ventana_con_titulo;

plat_hwnd_t hija_que_empieza(plat_hwnd_t padre, const std::string &inicio)
{
    for (plat_hwnd_t h = plat_ventana_primera_hija(padre); h != NULL; h = plat_ventana_siguiente(h))
        if (texto_ventana(h).rfind(inicio, 0) == 0) return h;
    return NULL;
}

// A hidden window of the test whose timer runs `accion` with the clock.
class Vigia {
public:
    Vigia(uint32_t periodo, std::function<void(uint64_t)> accion) : accion_(std::move(accion))
    {
        s_actual = this;
        plat_clase_t c = {"PRUEBAVIGIA", 0, proc, NULL, NULL, 0};
        plat_clase_registra(&c);
        hwnd_ = plat_ventana_crea(0, "PRUEBAVIGIA", "", PLAT_WS_POPUP, 0, 0, 10, 10, NULL, 0, NULL);
        plat_temporizador_pon(hwnd_, 1, periodo);
    }
    ~Vigia()
    {
        plat_ventana_destruye(hwnd_);
        s_actual = nullptr;
    }
    void para() { plat_temporizador_quita(hwnd_, 1); }

private:
    static plat_lresult_t proc(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l)
    {
        if (m == PLAT_WM_TIMER && s_actual != nullptr) {
            s_actual->accion_(plat_reloj_ms());
            return 0;
        }
        return plat_proc_defecto(h, m, w, l);
    }
    static Vigia *s_actual;
    std::function<void(uint64_t)> accion_;
    plat_hwnd_t hwnd_;
};
Vigia *Vigia::s_actual = nullptr;

// What the watcher saw of the wait window at one moment.
struct Vista {
    uint64_t t;
    bool minimizada;
    std::string mensaje;
};

Vista mira(uint64_t t, const std::string &titulo, const std::string &inicio_mensaje)
{
    plat_hwnd_t w = ventana_con_titulo(titulo);
    if (w == NULL) return {t, false, "(sin ventana)"};
    plat_hwnd_t m = hija_que_empieza(w, inicio_mensaje);
    return {t, plat_ventana_minimizada(w) != 0, m != NULL ? texto_ventana(m) : ""};
}

// The user closes the wait window (a wait has no Cancel button to press);
// the confirmation box gets its first button, Yes.
void cierra_ventana(const std::string &titulo)
{
    plat_hwnd_t w = ventana_con_titulo(titulo);
    ASSERT_NE(w, nullptr);
    plat_entrada_orden(reinterpret_cast<uintptr_t>(w), PLAT_SC_CLOSE);
}

class Semaforo : public ::testing::Test {
protected:
    void SetUp() override
    {
        plat_ventana_reinicia();   // virtual clock at 0
        plat_caja_reinicia();
        conf_lee_internacional(NULL);   // texts in the settings' language, as at a program's start
        UnidadPrueba::escribe(u_.en("usr/VELK/F.DAT"), "0123456789");
    }
    void TearDown() override
    {
        plat_ventana_reinicia();
        plat_caja_reinicia();
    }
    UnidadPrueba u_;
};

TEST_F(Semaforo, AperturasCompartidas)
{
    struct Caso {
        const char *nombre;
        bool existe, otro_escribe;
        const char *modo;
        int16_t pedido, concedido;
        BOOL creado;
        int acceso;   // 1 writes, 0 reads only, -1 no stream
    };
    const Caso casos[] = {
        {"escritura libre", true, false, "r+b", SEM_ACC_ESCRITURA, SEM_ACC_ESCRITURA, FALSO, 1},
        {"escritura ocupada: lectura", true, true, "r+b", SEM_ACC_ESCRITURA, SEM_ACC_LECTURA, FALSO, 0},
        {"lectura junto a quien escribe", true, true, "rb", SEM_ACC_LECTURA, SEM_ACC_LECTURA, FALSO, 0},
        {"nuevo con modo que crea", false, false, "w+b", SEM_ACC_ESCRITURA, SEM_ACC_ESCRITURA, CIERTO, 1},
        {"nuevo con modo que no crea", false, false, "r+b", SEM_ACC_ESCRITURA, SEM_ACC_NO_ACCESIBLE, FALSO, -1},
    };
    for (const Caso &c : casos) {
        if (!c.existe) std::filesystem::remove(u_.en("usr/VELK/F.DAT"));
        else UnidadPrueba::escribe(u_.en("usr/VELK/F.DAT"), "0123456789");
        FILE *otro = NULL;
        if (c.otro_escribe) {
            BOOL abierto;
            otro = lc_fopen_compartido(FICHERO, "r+b", &abierto, MOD, __LINE__);
            ASSERT_NE(otro, nullptr) << c.nombre;
        }
        int16_t concedido = -1;
        BOOL creado = 7;
        FILE *f = sem_abre(FICHERO, c.modo, c.pedido, &concedido, &creado);
        EXPECT_EQ(concedido, c.concedido) << c.nombre;
        EXPECT_EQ(creado, c.creado) << c.nombre;
        if (c.acceso < 0) {
            EXPECT_EQ(f, nullptr) << c.nombre;
            EXPECT_FALSE(std::filesystem::exists(u_.en("usr/VELK/F.DAT"))) << c.nombre;
        } else {
            ASSERT_NE(f, nullptr) << c.nombre;
            EXPECT_EQ(escribe(f), c.acceso == 1) << c.nombre;
            lc_fclose(f);
        }
        if (otro != NULL) lc_fclose(otro);
    }
    EXPECT_EQ(plat_caja_num_mostradas(), 0);

    // A missing file cannot be asked for reading.
    std::filesystem::remove(u_.en("usr/VELK/F.DAT"));
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    int16_t concedido;
    BOOL creado;
    EXPECT_EQ(sem_abre(FICHERO, "rb", SEM_ACC_LECTURA, &concedido, &creado), nullptr);
    ASSERT_EQ(plat_caja_num_mostradas(), 1);
    EXPECT_THAT(plat_caja_mostrada(0)->texto, HasSubstr(": tipo_acceso_solicitado != SEM_ACC_LECTURA\n"));
    EXPECT_EQ(concedido, SEM_ACC_NO_ACCESIBLE);
}

TEST_F(Semaforo, EsperaDeRegionBloqueadaHastaQueLaSueltan)
{
    FILE *otro = lc_fopen(FICHERO, "r+b", MOD, __LINE__);
    ASSERT_TRUE(lc_bloquea(otro, 0, SEEK_SET, 10));
    FILE *f = lc_fopen(FICHERO, "r+b", MOD, __LINE__);

    std::vector<Vista> vistas;
    Vigia vigia(250, [&](uint64_t t) {
        if (t == 3750 || t == 4250) vistas.push_back(mira(t, "Esperando fichero bloqueado", "Int"));
        if (t == 4250) lc_desbloquea(otro, 0, SEEK_SET, 10);
    });
    sem_bloqueo_t *b = sem_bloquea_fichero(f);
    vigia.para();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(sem_bloqueado(b));
    EXPECT_EQ(plat_reloj_ms(), 5000u);    // the first retry after the unlock
    ASSERT_EQ(vistas.size(), 2u);
    EXPECT_TRUE(vistas[0].minimizada);     // three failed retries: still minimised
    EXPECT_EQ(vistas[0].mensaje, "Intento 3");
    EXPECT_FALSE(vistas[1].minimizada);    // the fourth brought it back
    EXPECT_EQ(vistas[1].mensaje, "Intento 4");
    EXPECT_EQ(ventana_con_titulo("Esperando fichero bloqueado"), nullptr);
    EXPECT_EQ(b->offset, 0);
    EXPECT_EQ(b->num_bytes, 10);

    // The other stream is now kept out of the whole file, until the unlock.
    EXPECT_FALSE(lc_bloquea(otro, 9, SEEK_SET, 1));
    sem_desbloquea(b);
    EXPECT_TRUE(lc_bloquea(otro, 0, SEEK_SET, 10));
    lc_fclose(f);
    lc_fclose(otro);
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
}

TEST_F(Semaforo, EsperaDeRegionCanceladaNoBloquea)
{
    FILE *otro = lc_fopen(FICHERO, "r+b", MOD, __LINE__);
    ASSERT_TRUE(lc_bloquea(otro, 0, SEEK_SET, 10));
    FILE *f = lc_fopen(FICHERO, "r+b", MOD, __LINE__);
    Vigia vigia(2250, [&](uint64_t) { cierra_ventana("Esperando fichero bloqueado"); });
    sem_bloqueo_t *b = sem_bloquea_esperando(f, 2, 3, SEEK_SET);   // the confirmation gets Yes
    vigia.para();
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(sem_bloqueado(b));
    EXPECT_EQ(ventana_con_titulo("Esperando fichero bloqueado"), nullptr);
    EXPECT_EQ(plat_caja_num_mostradas(), 1);   // the question only
    sem_desbloquea(b);                          // nothing to unlock: the other keeps its lock
    EXPECT_FALSE(lc_bloquea(f, 0, SEEK_SET, 10));
    lc_fclose(f);
    lc_fclose(otro);
}

TEST_F(Semaforo, EscrituraExclusivaEsperaAQueElOtroCierre)
{
    int16_t concedido;
    BOOL creado;
    FILE *otro = sem_abre(FICHERO, "r+b", SEM_ACC_ESCRITURA, &concedido, &creado);
    ASSERT_EQ(concedido, SEM_ACC_ESCRITURA);

    std::vector<Vista> vistas;
    Vigia vigia(1250, [&](uint64_t t) {
        vistas.push_back(mira(t, "Esperando acceso de escritura exclusiva", "Int"));
        lc_fclose(otro);
        otro = NULL;
    });
    creado = 7;
    FILE *f = sem_abre_escritura_exclusiva(FICHERO, "r+b", &creado);
    vigia.para();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(escribe(f));
    EXPECT_EQ(creado, FALSO);
    EXPECT_EQ(plat_reloj_ms(), 1500u);
    ASSERT_EQ(vistas.size(), 1u);
    EXPECT_FALSE(vistas[0].minimizada);
    EXPECT_EQ(vistas[0].mensaje, "Intento 2 - F.DAT");
    EXPECT_EQ(ventana_con_titulo("Esperando acceso de escritura exclusiva"), nullptr);

    // While this one writes, a cancelled exclusive wait gives nothing.
    {
        Vigia cancela(750, [&](uint64_t) { cierra_ventana("Esperando acceso de escritura exclusiva"); });
        EXPECT_EQ(sem_abre_escritura_exclusiva(FICHERO, "r+b", &creado), nullptr);
        cancela.para();
    }
    lc_fclose(f);
}

uint64_t monotono_ms()
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
}

TEST_F(Semaforo, OtroProgramaSueltaYLaEsperaAcabaEnUnSegundo)
{
    int tubo[2];
    ASSERT_EQ(pipe(tubo), 0);
    pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        close(tubo[0]);
        FILE *g = lc_fopen(FICHERO, "r+b", MOD, __LINE__);
        if (!lc_bloquea(g, 0, SEEK_SET, 10)) _exit(1);
        uint64_t listo = 0;
        if (write(tubo[1], &listo, sizeof listo) != sizeof listo) _exit(2);
        usleep(1500 * 1000);
        lc_desbloquea(g, 0, SEEK_SET, 10);
        uint64_t t = monotono_ms();
        if (write(tubo[1], &t, sizeof t) != sizeof t) _exit(3);
        usleep(300 * 1000);
        _exit(0);
    }
    close(tubo[1]);
    uint64_t v;
    ASSERT_EQ(read(tubo[0], &v, sizeof v), static_cast<ssize_t>(sizeof v));

    plat_reloj_pon_modo(PLAT_RELOJ_REAL);
    FILE *f = lc_fopen(FICHERO, "rb", MOD, __LINE__);   // a reader waits for the writer's lock too
    sem_bloqueo_t *b = sem_bloquea_fichero(f);
    uint64_t fin = monotono_ms();
    uint64_t suelto = 0;
    ASSERT_EQ(read(tubo[0], &suelto, sizeof suelto), static_cast<ssize_t>(sizeof suelto));
    EXPECT_TRUE(sem_bloqueado(b));
    EXPECT_GE(fin, suelto);
    EXPECT_LE(fin - suelto, 1250u);   // the next retry, a second at most, and some scheduling
    sem_desbloquea(b);
    lc_fclose(f);
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    close(tubo[0]);
}

}   // namespace
