// The launcher's reading of the hand-over file: the values it takes, the
// lines it ignores, and the refusals (a value that does not fit, a line too
// long, an unknown section or key).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "ostrum.h"
#include "plat_caja.h"
#include "prueba_informes.h"
#include "prueba_unidad.h"

namespace {

// What one call of spw_lee_spawner left behind, copied out of lee's local buffers so that a test
// can compare it after they are gone.
struct Leido {
    BOOL bien;
    std::string programa, retorno, firma;
    int otro;
    bool queda;      // the file is still there
    // Message boxes shown since the reset in lee: 0 for a file taken without complaint, at least 1
    // for a refusal.
    int cajas;
};

// Writes contenido as the hand-over file and reads it once. The buffers start with known texts, so
// "antes", "?" or "firma" coming back means that the key was not taken, while an empty programa
// means that P was given empty.
Leido lee(UnidadPrueba &unidad, const std::string &contenido)
{
    // Some refusals leave the file in place, and the cases of a test share one unidad, so each
    // starts by clearing what the last one left.
    std::filesystem::remove(unidad.en("usr/VELK/BRALDEN/spawner.ini"));
    UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/spawner.ini"), contenido);
    char p[OSTRUM_MAXBUFF] = "antes", r[OSTRUM_MAXBUFF] = "?", f[OSTRUM_MAXBUFF] = "firma";
    int16_t otro = 0;
    plat_caja_reinicia();
    // Ignore is queued before the call, so that a report has its answer ready and the reading goes
    // on to the result under test.
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    plat_caja_encola_respuesta(PLAT_ID_OMITIR);
    Leido l;
    l.bien = spw_lee_spawner(p, r, f, &otro);
    l.programa = p;
    l.retorno = r;
    l.firma = f;
    l.otro = otro;
    l.queda = std::filesystem::exists(unidad.en("usr/VELK/BRALDEN/spawner.ini"));
    l.cajas = plat_caja_num_mostradas();
    return l;
}

}  // namespace

TEST(Spawner, ValoresQueSeToman)
{
    UnidadPrueba unidad;
    // The longest value that fits: 63 characters and the terminator fill the 64 bytes of
    // OSTRUM_MAXBUFF.
    const std::string v63(63, 'x');
    struct {
        const char *nombre;
        std::string contenido;
        // Blanks around the key and before the value are dropped, those after it kept: " P \t=
        // \tx.exe /A  " gives "x.exe /A  ".
        std::string programa, retorno, firma;
        // 1 only when P names a program; P=?, an empty P, or R alone leave it 0.
        int otro;
    } casos[] = {
        // as TRABEX writes it
        {"traspaso", "\r\n[spawner]\r\nR=\\usr\\velk\\win32\\trabex.exe\r\nP=\\usr\\velk\\win32\\drumel.exe\r\n",
         "\\usr\\velk\\win32\\drumel.exe", "\\usr\\velk\\win32\\trabex.exe", "firma", 1},
        {"blancos, seccion en mayusculas, LF", " \t[SPAWNER]\n  P \t=  \tx.exe /A  \nF=velklanza\n", "x.exe /A  ", "?",
         "velklanza", 1},
        {"P ? no encadena", "[spawner]\r\nP=?\r\nR=?\r\n", "?", "?", "firma", 0},
        {"P vacio no encadena", "[spawner]\r\nP=\r\n", "", "?", "firma", 0},
        {"una linea sin = se ignora", "[spawner]\r\n; P comentario\r\nP x\r\nR=r.exe\r\n", "antes", "r.exe", "firma", 0},
        {"63 caracteres caben", "[spawner]\r\nP=" + v63 + "\r\n", v63, "?", "firma", 1},
        {"final Ctrl-Z", "[spawner]\r\nP=a.exe\r\n\x1a", "a.exe", "?", "firma", 1},
        {"sin fin de linea", "[spawner]\r\nR=b.exe", "antes", "b.exe", "firma", 0},
    };
    for (const auto &c : casos) {
        Leido l = lee(unidad, c.contenido);
        EXPECT_TRUE(l.bien) << c.nombre;
        EXPECT_EQ(l.programa, c.programa) << c.nombre;
        EXPECT_EQ(l.retorno, c.retorno) << c.nombre;
        EXPECT_EQ(l.firma, c.firma) << c.nombre;
        EXPECT_EQ(l.otro, c.otro) << c.nombre;
        EXPECT_FALSE(l.queda) << c.nombre << ": the file is read and deleted";
        EXPECT_EQ(l.cajas, 0) << c.nombre;
    }
}

// A missing file is no refusal: the answer is CIERTO and the values held before stand.
TEST(Spawner, SinFicheroNadaCambia)
{
    UnidadPrueba unidad;
    char p[OSTRUM_MAXBUFF] = "p", r[OSTRUM_MAXBUFF] = "r", f[OSTRUM_MAXBUFF] = "f";
    int16_t otro = 0;
    EXPECT_TRUE(spw_lee_spawner(p, r, f, &otro));
    EXPECT_STREQ(p, "p");
    EXPECT_STREQ(r, "r");
    EXPECT_STREQ(f, "f");
    EXPECT_EQ(otro, 0);
}

// The refusals, each after Ignore: what was read before stays, nothing of
// the refused line is taken.
TEST(Spawner, Rechazos)
{
    UnidadPrueba unidad;
    struct {
        const char *nombre;
        std::string contenido;
        // FALSO only for a value that does not fit; the other refusals let the chain go on.
        BOOL bien;
        std::string programa;
        // The over-long line is skipped and the file still deleted; the other refusals leave it.
        bool queda;
        const char *caja;
    } casos[] = {
        // 64 characters do not fit the 64-byte buffer: not copied, the file
        // left, the chain to end
        {"valor de 64", "[spawner]\r\nR=r.exe\r\nP=" + std::string(64, 'p') + "\r\nF=f\r\n", FALSO, "antes", true,
         "MAXBUFF > strlen(pstr)"},
        {"F de 100", "[spawner]\r\nF=" + std::string(100, 'f') + "\r\n", FALSO, "antes", true, "MAXBUFF > strlen(pstr)"},
        // a 300-character line whose tail would read as a line of its own
        {"linea de 300", "[spawner]\r\nR=" + std::string(253, 'a') + "P=\\usr\\velk\\win32\\halvet.exe\r\nR=r.exe\r\n",
         CIERTO, "antes", false, "Linea demasiado larga"},
        {"seccion desconocida", "[spawner]\r\nP=a.exe\r\n[otra]\r\nP=b.exe\r\n", CIERTO, "a.exe", true,
         "Seccion desconocida"},
        {"seccion sin cerrar", "[spawner\r\nP=b.exe\r\n", CIERTO, "antes", true, "Seccion desconocida"},
        {"clave desconocida", "[spawner]\r\nX=1\r\nP=b.exe\r\n", CIERTO, "antes", true, "Parametro desconocido"},
        {"clave en minusculas", "[spawner]\r\np=b.exe\r\n", CIERTO, "antes", true, "Parametro desconocido"},
    };
    for (const auto &c : casos) {
        Leido l = lee(unidad, c.contenido);
        EXPECT_EQ(l.bien, c.bien) << c.nombre;
        EXPECT_EQ(l.programa, c.programa) << c.nombre;
        EXPECT_EQ(l.queda, c.queda) << c.nombre;
        // In the first case F=f follows the refused P, so an unchanged firma shows that the
        // reading stopped there.
        EXPECT_EQ(l.firma, "firma") << c.nombre;
        EXPECT_GE(l.cajas, 1) << c.nombre;
        // The boxes are still those of this case, since lee resets them only before its call;
        // prueba_caja(0) is asked for only when one was shown.
        EXPECT_GE(prueba_cajas_con(c.caja), 1) << c.nombre << ": " << (l.cajas > 0 ? prueba_caja(0) : "");
    }
}
