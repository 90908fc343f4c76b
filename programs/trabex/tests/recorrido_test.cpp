// Every row of TRABEX's menus chosen on the example job, each in a run of
// its own from a fresh copy of the job: the floor mode's two menus, the
// joist-floor reinforcement menu and the column-entry mode's menu.  A row
// must not end the program nor leave it waiting: the run is bounded and
// ends through the window's exit question with exit code 0.  A row that
// answers "Opción no disponible en esta versión" shows that box once and
// leaves every file of the job as the same session without the row does;
// so does a row whose dialog is cancelled (or, for a dialog without a
// cancel button, left through its own way out) and a row that only shows.
// The few rows whose work is to write the group or the job are named.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "iniu.h"
#include "menutext.h"
#include "prueba_sesion.h"
#include "unidad_trabex.h"

namespace {

const char *const NO_DISPONIBLE = "Opci\xA2n no disponible en esta versi\xA2n";
// The bound of one run, in seconds: a run of the example job takes well
// under one; a row that loops or waits for ever is stopped there.
const char *const LIMITE = "120";
const int CODIGO_LIMITE = 124;   // the exit code of a run stopped at the bound

// How a row is expected to end: with the "not available" box, or doing its
// work, which for ESCRIBE writes the group or the job.
enum Efecto { AUSENTE, SIN_CAMBIO, ESCRIBE };

typedef std::function<void(GuionSesion &)> Respuesta;
Respuesta cancela(int16_t dialogo)
{
    return [dialogo](GuionSesion &g) { g.clic_cancelar(dialogo); };
}
// A box of options, or a question box: its first button ("Cancelar").
const Respuesta CAJA = [](GuionSesion &g) { g.clic_aceptar(-1); };

// A row: its menu ("A0", "A1" the floor mode's, "B0" the reinforcement
// mode's, "P0" the column-entry mode's), place and catalog text, what the
// session answers after choosing it and what it does.
struct Fila {
    const char *menu;
    int indice;
    int texto;
    Respuesta respuesta;
    Efecto efecto;
};

const int FIJO = MENU_TEXTO_FIJO;
const Fila FILAS[] = {
    {"A0", 0, 234, cancela(1111), SIN_CAMBIO},   // the job file dialog
    {"A0", 1, 235, cancela(710), SIN_CAMBIO},    // the job archive's list
    {"A0", 2, 0, [](GuionSesion &g) { g.clic_aceptar(4113); }, ESCRIBE},   // the general data
    // into the column-entry mode and out of it: the group is saved
    {"A0", 3, 312, [](GuionSesion &g) { g.registro(en_menu(0)).menu(30, 745); }, ESCRIBE},
    {"A0", 4, 2, cancela(4201), SIN_CAMBIO},
    {"A0", 5, 1278, cancela(2002), SIN_CAMBIO},
    {"A0", 6, 3, cancela(4201), SIN_CAMBIO},
    {"A0", 7, 4, nullptr, SIN_CAMBIO},
    {"A0", 8, 1417, nullptr, SIN_CAMBIO},
    {"A0", 9, 6, nullptr, SIN_CAMBIO},
    {"A0", 10, 76, cancela(4201), SIN_CAMBIO},
    {"A0", 11, 1425, nullptr, SIN_CAMBIO},
    {"A0", 12, 8, nullptr, SIN_CAMBIO},
    {"A0", 13, 9, nullptr, SIN_CAMBIO},
    {"A0", 14, 1553, nullptr, SIN_CAMBIO},
    {"A0", 15, 11, nullptr, SIN_CAMBIO},
    {"A0", 16, 12, cancela(250), SIN_CAMBIO},
    {"A0", 17, 309, cancela(-1), SIN_CAMBIO},
    {"A0", 18, 244, nullptr, SIN_CAMBIO},
    {"A0", 19, 13, nullptr, SIN_CAMBIO},
    {"A0", 20, 14, cancela(334), SIN_CAMBIO},
    {"A0", 21, 15, CAJA, SIN_CAMBIO},   // the options box of the alignments
    {"A0", 22, 16, nullptr, SIN_CAMBIO},
    // the panel dialog has no cancel button: its assign button, nothing assigned
    {"A0", 23, 17, [](GuionSesion &g) { g.clic_aceptar(4000); }, SIN_CAMBIO},
    {"A0", 24, 18, cancela(2533), SIN_CAMBIO},
    {"A0", 25, 90, nullptr, SIN_CAMBIO},
    {"A0", 26, 22, nullptr, SIN_CAMBIO},   // the base reinforcement: panels picked, none
    {"A0", 27, 23, cancela(272), SIN_CAMBIO},
    {"A0", 28, 24, cancela(267), SIN_CAMBIO},   // the reinforcement view options
    {"A0", 29, 1664, nullptr, SIN_CAMBIO},
    // the loads dialog is left through its exit button
    {"A0", 30, 25, [](GuionSesion &g) { g.clic_item(2004, 6); }, SIN_CAMBIO},

    {"A1", 0, 31, cancela(4118), SIN_CAMBIO},
    {"A1", 1, 32, cancela(4118), SIN_CAMBIO},
    {"A1", 2, 33, nullptr, SIN_CAMBIO},
    {"A1", 3, 34, nullptr, ESCRIBE},   // the group saved
    {"A1", 4, 35, cancela(-1), SIN_CAMBIO},
    {"A1", 5, 36, nullptr, SIN_CAMBIO},
    {"A1", 6, 37, nullptr, SIN_CAMBIO},
    {"A1", 7, 1517, nullptr, SIN_CAMBIO},
    {"A1", 8, 39, cancela(279), SIN_CAMBIO},   // the sub-command chooser
    {"A1", 9, 582, CAJA, SIN_CAMBIO},      // the floor reinforcements' options, cancelled
    {"A1", 10, 40, nullptr, SIN_CAMBIO},
    {"A1", 11, 41, CAJA, SIN_CAMBIO},   // the listings box, cancelled
    {"A1", 12, 42, nullptr, SIN_CAMBIO},
    {"A1", 13, 43, nullptr, SIN_CAMBIO},
    {"A1", 14, 44, nullptr, SIN_CAMBIO},
    {"A1", 15, 45, cancela(252), SIN_CAMBIO},
    {"A1", 16, 46, nullptr, ESCRIBE},   // the group saved before its work
    {"A1", 17, FIJO, nullptr, SIN_CAMBIO},
    {"A1", 18, 48, nullptr, ESCRIBE},   // into the reinforcement mode: the group saved
    {"A1", 19, 49, nullptr, SIN_CAMBIO},
    {"A1", 20, 51, nullptr, SIN_CAMBIO},
    {"A1", 21, 52, nullptr, SIN_CAMBIO},
    {"A1", 22, 53, nullptr, SIN_CAMBIO},
    {"A1", 23, 54, CAJA, SIN_CAMBIO},
    {"A1", 24, 55, CAJA, SIN_CAMBIO},
    {"A1", 25, 517, cancela(286), SIN_CAMBIO},
    {"A1", 26, 82, nullptr, SIN_CAMBIO},

    {"B0", 0, 58, nullptr, SIN_CAMBIO},
    {"B0", 1, 59, cancela(291), SIN_CAMBIO},   // no arrangement yet: its dialog first
    {"B0", 2, 60, cancela(291), SIN_CAMBIO},
    {"B0", 3, 61, nullptr, SIN_CAMBIO},
    {"B0", 4, 62, nullptr, SIN_CAMBIO},
    {"B0", 5, 63, nullptr, SIN_CAMBIO},
    {"B0", 6, 64, nullptr, SIN_CAMBIO},
    {"B0", 7, 65, nullptr, SIN_CAMBIO},
    {"B0", 8, 66, cancela(301), SIN_CAMBIO},
    {"B0", 9, 67, nullptr, SIN_CAMBIO},
    {"B0", 10, 68, nullptr, AUSENTE},
    {"B0", 11, 69, nullptr, SIN_CAMBIO},
    {"B0", 12, 74, nullptr, SIN_CAMBIO},
    {"B0", 13, 75, cancela(244), SIN_CAMBIO},
    {"B0", 14, 76, nullptr, SIN_CAMBIO},
    {"B0", 15, 33, nullptr, SIN_CAMBIO},
    {"B0", 16, 34, nullptr, SIN_CAMBIO},
    {"B0", 17, 35, cancela(-1), SIN_CAMBIO},
    {"B0", 18, 77, nullptr, SIN_CAMBIO},
    {"B0", 19, 78, nullptr, SIN_CAMBIO},
    {"B0", 20, 79, nullptr, SIN_CAMBIO},
    {"B0", 21, 31, cancela(4118), SIN_CAMBIO},
    {"B0", 22, FIJO, nullptr, SIN_CAMBIO},
    {"B0", 23, 80, nullptr, SIN_CAMBIO},   // back to the floor mode

    {"P0", 0, 724, cancela(1111), SIN_CAMBIO},   // the job file dialog
    {"P0", 1, 725, cancela(710), SIN_CAMBIO},    // the job archive's list
    {"P0", 2, 1747, CAJA, SIN_CAMBIO},                                          // import, export, help
    {"P0", 3, 726, [](GuionSesion &g) { g.clic_aceptar(4113); }, SIN_CAMBIO},   // no cancel for a named job
    {"P0", 4, 727, CAJA, SIN_CAMBIO},                                           // the floors-and-groups options, closed
    {"P0", 5, 728, CAJA, SIN_CAMBIO},                                           // the column options
    {"P0", 6, 729, nullptr, SIN_CAMBIO},   // the duct rows: a job without ducts has them hidden
    {"P0", 7, 730, nullptr, SIN_CAMBIO},
    {"P0", 8, 731, nullptr, SIN_CAMBIO},
    {"P0", 9, 732, nullptr, SIN_CAMBIO},
    {"P0", 10, 733, nullptr, SIN_CAMBIO},
    {"P0", 11, 734, nullptr, SIN_CAMBIO},
    {"P0", 12, 735, nullptr, SIN_CAMBIO},
    {"P0", 13, 26, [](GuionSesion &g) { g.clic_aceptar(4106); }, SIN_CAMBIO},   // the contour list, closed
    {"P0", 14, 736, CAJA, SIN_CAMBIO},                                          // the setting-out lines' options
    {"P0", 15, FIJO, nullptr, SIN_CAMBIO},
    {"P0", 16, 737, cancela(-1), SIN_CAMBIO},   // the view choice
    {"P0", 17, 738, nullptr, SIN_CAMBIO},
    {"P0", 18, 739, nullptr, SIN_CAMBIO},
    {"P0", 19, FIJO, nullptr, SIN_CAMBIO},
    {"P0", 20, 740, nullptr, SIN_CAMBIO},
    {"P0", 21, 741, nullptr, SIN_CAMBIO},   // listings: the job is not calculated
    {"P0", 22, 742, nullptr, SIN_CAMBIO},
    {"P0", 23, FIJO, nullptr, SIN_CAMBIO},
    {"P0", 24, 749, nullptr, SIN_CAMBIO},   // results rows: off on a job not calculated
    {"P0", 25, 748, nullptr, SIN_CAMBIO},
    {"P0", 26, 746, nullptr, ESCRIBE},      // the plans: the job saved, then no output device here, said
    {"P0", 27, FIJO, nullptr, SIN_CAMBIO},  // foundations: no results to export, said
    {"P0", 28, 1596, nullptr, SIN_CAMBIO},  // the 3D view: the job has no calculated model, said
    {"P0", 29, FIJO, nullptr, SIN_CAMBIO},
    {"P0", 30, 745, nullptr, SIN_CAMBIO},   // leaves the mode itself
};

int veces(const std::string &texto, const std::string &que)
{
    int n = 0;
    for (size_t p = texto.find(que); p != std::string::npos; p = texto.find(que, p + 1)) n++;
    return n;
}

class TrabexRecorrido : public UnidadEjemplo, public ::testing::WithParamInterface<const char *> {
protected:
    // The job's folder as the build installed it.
    void restaura()
    {
        std::filesystem::remove_all(dat);
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C/usr/VELK/Q8W/DATOS/EJEMPLO.DAT", dat,
                              std::filesystem::copy_options::recursive);
    }
    // The program on the example job's group 2, its rows for tests shown
    // (the column-entry mode hides some without it), stopped at the bound.
    ResultadoSesion corre(const GuionSesion &g)
    {
        prepara_sesion(unidad, g);
        EntornoPrueba entorno("VELKTEST", "1");
        entorno.pon("MENUPRUEBA", "1");
        return prueba_ejecuta_programa(unidad, "/usr/bin/timeout", {"-k", "5", LIMITE, TRABEX_PROGRAMA, "EJEMPLO", "/G:2"},
                                       {ERRORES, MENSAJES});
    }
    // The session: into the menu's mode, the row and its answer, back to
    // the floor mode, the window closed through the exit question.
    static GuionSesion guion(const std::string &menu, const Fila *f)
    {
        GuionSesion g;
        g.ventana(-1.0, -1.0, 13.0, 17.0, 30.0).zona(0, 16);
        const char modo = menu[0];
        const int m = menu[1] - '0';
        if (modo == 'B') g.registro(en_menu(1)).menu(18, 48);
        if (modo == 'P') g.registro(en_menu(0)).menu(3, 312);
        if (f != nullptr) {
            g.registro(en_menu(m)).menu(f->indice, f->texto);
            if (f->respuesta) f->respuesta(g);
        }
        const bool sale_solo = f != nullptr && ((modo == 'B' && f->indice == 23) || (modo == 'P' && f->indice == 30));
        if (modo == 'B' && !sale_solo) g.registro(en_menu(0)).menu(23, 80);
        if (modo == 'P' && !sale_solo) g.registro(en_menu(0)).menu(30, 745);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    }
};

// The table is every row of the floor program's menus, in their order with
// their texts (the column-entry mode's menu is checked by its own tests).
TEST(TrabexRecorridoTabla, TieneCadaFilaDeLosMenusDeLaPlanta)
{
    for (const char *menu : {"A0", "A1", "B0"}) {
        SCOPED_TRACE(menu);
        const opcion_menu_t *m = menu[0] == 'A' ? iniu_menu_A(menu[1] - '0') : iniu_menu_B(menu[1] - '0');
        int n = 0;
        for (const Fila &f : FILAS) {
            if (std::string(f.menu) != menu) continue;
            ASSERT_NE(m[n].selec, MENU_FIN) << f.indice;
            EXPECT_EQ(f.indice, n);
            EXPECT_EQ(m[n].num_msg, f.texto) << f.indice;
            n++;
        }
        EXPECT_EQ(m[n].selec, MENU_FIN) << n;
    }
    int filas_p = 0;
    for (const Fila &f : FILAS) filas_p += std::string(f.menu) == "P0";
    EXPECT_EQ(filas_p, 31);
}

TEST_P(TrabexRecorrido, CadaFilaTerminaBienYNoCambiaLoQueNoDebe)
{
    const std::string menu = GetParam();
    restaura();
    ResultadoSesion base = corre(guion(menu, nullptr));
    ASSERT_EQ(base.codigo, 0) << base.ficheros[ERRORES] << base.ficheros[MENSAJES];
    const auto antes = ficheros();
    int filas = 0;
    for (const Fila &f : FILAS) {
        if (menu != f.menu) continue;
        filas++;
        SCOPED_TRACE(menu + " row " + std::to_string(f.indice));
        restaura();
        ResultadoSesion r = corre(guion(menu, &f));
        EXPECT_NE(r.codigo, CODIGO_LIMITE) << "the run did not end";
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        EXPECT_EQ(veces(r.ficheros[MENSAJES], NO_DISPONIBLE), f.efecto == AUSENTE ? 1 : 0) << r.ficheros[MENSAJES];
        if (f.efecto != ESCRIBE) {
            const auto despues = ficheros();
            for (const auto &[nombre, bytes] : despues) {
                auto a = antes.find(nombre);
                EXPECT_TRUE(a != antes.end() && a->second == bytes) << nombre << " written";
            }
            for (const auto &[nombre, bytes] : antes) EXPECT_TRUE(despues.count(nombre)) << nombre << " removed";
        }
    }
    EXPECT_GT(filas, 0);
}
INSTANTIATE_TEST_SUITE_P(Menus, TrabexRecorrido, ::testing::Values("A0", "A1", "B0", "P0"));

}  // namespace
