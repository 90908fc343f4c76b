// The rows of TRABEX's menus.  Every row either runs a part of this version
// or belongs to a part still to come; a row of the second kind, chosen on
// the example job, opens one box saying "Opción no disponible en esta
// versión" and changes nothing: the program goes on in the floor mode and
// leaves with exit code 0, and no file of the job is written.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "iniu.h"
#include "menutext.h"
#include "textuni.h"
#include "velkconf.h"
#include "progvar.h"
#include "velkmsg.h"
#include "prueba_sesion.h"
#include "prueba_trabex.h"
#include "unidad_trabex.h"

namespace {

const char *const NO_DISPONIBLE = "Opci\xA2n no disponible en esta versi\xA2n";

// A row: its menu set (A floor entry, B joist-floor reinforcement), menu,
// place and catalog text, and what it is: a part of this version, a part
// still to come that the example job's floor offers, or one that the
// floor's rules keep off (until the parts that feed it come).
enum Tipo { HAY, AUSENTE, APAGADA };
struct Fila {
    char juego;
    int menu, indice;
    uint16_t texto;
    Tipo tipo;
};

// Every row of both sets, in their order; a row without an operation
// (a title or a separator) is never chosen and counts as built.
const Fila FILAS[] = {
    {'A', 0, 0, 234, HAY},    {'A', 0, 1, 235, HAY},      {'A', 0, 2, 0, HAY},         {'A', 0, 3, 312, HAY},
    {'A', 0, 4, 2, HAY},      {'A', 0, 5, 1278, HAY},     {'A', 0, 6, 3, HAY},       {'A', 0, 7, 4, HAY},
    {'A', 0, 8, 1417, HAY},   {'A', 0, 9, 6, HAY},        {'A', 0, 10, 76, HAY},     {'A', 0, 11, 1425, HAY},
    {'A', 0, 12, 8, HAY},     {'A', 0, 13, 9, HAY},       {'A', 0, 14, 1553, HAY}, {'A', 0, 15, 11, APAGADA},
    {'A', 0, 16, 12, HAY},    {'A', 0, 17, 309, HAY},     {'A', 0, 18, 244, HAY},    {'A', 0, 19, 13, HAY},
    {'A', 0, 20, 14, HAY},    {'A', 0, 21, 15, HAY},      {'A', 0, 22, 16, APAGADA}, {'A', 0, 23, 17, HAY},
    {'A', 0, 24, 18, HAY},    {'A', 0, 25, 90, APAGADA},  {'A', 0, 26, 22, HAY}, {'A', 0, 27, 23, HAY},
    {'A', 0, 28, 24, HAY}, {'A', 0, 29, 1664, HAY},   {'A', 0, 30, 25, HAY},
    {'A', 1, 0, 31, HAY},     {'A', 1, 1, 32, HAY},       {'A', 1, 2, 33, HAY},      {'A', 1, 3, 34, HAY},
    {'A', 1, 4, 35, HAY},     {'A', 1, 5, 36, HAY},       {'A', 1, 6, 37, APAGADA},  {'A', 1, 7, 1517, HAY},
    {'A', 1, 8, 39, HAY}, {'A', 1, 9, 582, HAY},  {'A', 1, 10, 40, HAY},     {'A', 1, 11, 41, HAY},
    {'A', 1, 12, 42, HAY},    {'A', 1, 13, 43, HAY},      {'A', 1, 14, 44, HAY},     {'A', 1, 15, 45, HAY},
    {'A', 1, 16, 46, HAY},    {'A', 1, 17, MENU_TEXTO_FIJO, HAY}, {'A', 1, 18, 48, HAY}, {'A', 1, 19, 49, HAY},
    {'A', 1, 20, 51, HAY},    {'A', 1, 21, 52, HAY},      {'A', 1, 22, 53, HAY},     {'A', 1, 23, 54, HAY},
    {'A', 1, 24, 55, HAY},    {'A', 1, 25, 517, HAY}, {'A', 1, 26, 82, HAY},
    {'B', 0, 0, 58, HAY},     {'B', 0, 1, 59, HAY},       {'B', 0, 2, 60, HAY},      {'B', 0, 3, 61, HAY},
    {'B', 0, 4, 62, HAY},     {'B', 0, 5, 63, HAY},       {'B', 0, 6, 64, HAY},      {'B', 0, 7, 65, HAY},
    {'B', 0, 8, 66, HAY},     {'B', 0, 9, 67, HAY},       {'B', 0, 10, 68, HAY},     {'B', 0, 11, 69, APAGADA},
    {'B', 0, 12, 74, HAY},    {'B', 0, 13, 75, HAY},      {'B', 0, 14, 76, HAY},     {'B', 0, 15, 33, HAY},
    {'B', 0, 16, 34, HAY},    {'B', 0, 17, 35, HAY},      {'B', 0, 18, 77, HAY},     {'B', 0, 19, 78, HAY},
    {'B', 0, 20, 79, HAY},    {'B', 0, 21, 31, HAY},      {'B', 0, 22, MENU_TEXTO_FIJO, HAY}, {'B', 0, 23, 80, HAY},
};

const opcion_menu_t *menu_de(const Fila &f) { return f.juego == 'A' ? iniu_menu_A(f.menu) : iniu_menu_B(f.menu); }

// The table is the menus as the program has them: the same rows in the
// same order, each menu ended after its last row.
TEST(TrabexFilas, LaTablaEsLaDeLosMenus)
{
    std::map<std::pair<char, int>, int> filas;
    for (const Fila &f : FILAS) {
        SCOPED_TRACE(std::string(1, f.juego) + std::to_string(f.menu) + " row " + std::to_string(f.indice));
        const opcion_menu_t *m = menu_de(f);
        EXPECT_EQ(f.indice, (filas[std::pair{f.juego, f.menu}]++));
        EXPECT_EQ(m[f.indice].num_msg, f.texto);
        EXPECT_NE(m[f.indice].selec, MENU_FIN);
        if (f.texto == MENU_TEXTO_FIJO) {
            EXPECT_EQ(m[f.indice].funcion, nullptr);
        }
    }
    for (auto [menu, n] : filas) {
        SCOPED_TRACE(std::string(1, menu.first) + std::to_string(menu.second));
        const opcion_menu_t *m = menu.first == 'A' ? iniu_menu_A(menu.second) : iniu_menu_B(menu.second);
        EXPECT_EQ(m[n].selec, MENU_FIN);
    }
    EXPECT_EQ(iniu_menu_B(1)[0].selec, MENU_FIN);   // set B has one menu
}

// A menu row shows the first 12 characters of its text: every row's text
// of the installed catalog fits them, so that no label is cut.
class TrabexFilasTextos : public UnidadTrabex {
protected:
    void SetUp() override
    {
        UnidadTrabex::SetUp();
        conf_lee_internacional(NULL);   // the catalogs in the settings' language
    }
};

TEST_F(TrabexFilasTextos, CadaTextoCabeEnSuFila)
{
    for (const Fila &f : FILAS) {
        if (f.texto == MENU_TEXTO_FIJO) continue;
        SCOPED_TRACE(std::string(1, f.juego) + std::to_string(f.menu) + " row " + std::to_string(f.indice));
        const char *t = msg_texto(TU_CATALOGO_UNIDIR, f.texto);
        ASSERT_NE(t, nullptr);
        EXPECT_GT(strlen(t), 0u);
        EXPECT_LE(strlen(t), 12u) << t;
    }
}

// The prompt line of the floor mode (floor text 1) tells the user that the
// second menu comes up with a right click in the menu column, naming rows
// that are there.
TEST_F(TrabexFilasTextos, LaLineaDeAvisosDiceComoLlegarAlSegundoMenu)
{
    progEje = PUNIDIR;
    tu_carga(TU_NOMBRE_UNI, 0);
    const std::string aviso = tu_texto(1);
    progEje = 0;
    EXPECT_NE(aviso.find("clic derecho"), std::string::npos) << aviso;
    auto minusculas = [](std::string t) {
        for (char &c : t) c = (char)tolower((unsigned char)c);
        return t;
    };
    for (const char *fila : {"Guardar", "Grupo", "Dibujos"}) {
        SCOPED_TRACE(fila);
        EXPECT_NE(aviso.find(fila), std::string::npos);
        bool en_el_segundo = false;
        for (const Fila &f : FILAS)
            if (f.juego == 'A' && f.menu == 1 && f.texto != MENU_TEXTO_FIJO &&
                minusculas(msg_texto(TU_CATALOGO_UNIDIR, f.texto)).find(minusculas(fila)) != std::string::npos)
                en_el_segundo = true;
        EXPECT_TRUE(en_el_segundo);
    }
}

class TrabexFilasAusentes : public UnidadEjemplo {};

int veces(const std::string &texto, const std::string &que)
{
    int n = 0;
    for (size_t p = texto.find(que); p != std::string::npos; p = texto.find(que, p + 1)) n++;
    return n;
}

// Each row of a part still to come that the example job's floor offers,
// chosen in its own run: one box, and the program goes on as before (no
// such row is left); a row that the rules keep off is not taken, and shows
// nothing.  The
// rows of the joist-floor reinforcement mode are reached through its row
// in the second menu and left through its return row.
TEST_F(TrabexFilasAusentes, CadaFilaAbreLaCajaYNoCambiaNada)
{
    auto guion = [](const Fila *f, char juego) {
        GuionSesion g;
        if (juego == 'B') g.registro(en_menu(1)).menu(18, 48);
        if (f != nullptr) g.registro(en_menu(f->menu)).menu(f->indice, f->texto);
        if (juego == 'B') g.registro(en_menu(0)).menu(23, 80);
        g.registro(fuera_de_menus()).cierra().clic_aceptar(-1);
        return g;
    };
    // What the same run without the row leaves (the first one writes
    // DATOS.OBR, entering the reinforcement mode saves the group and so
    // keeps its earlier file as GR002.PL$).
    std::map<char, std::map<std::string, std::string>> antes;
    for (char juego : {'B', 'A'}) {
        ASSERT_EQ(ejecuta(guion(nullptr, juego)).codigo, 0);
        antes[juego] = ficheros();
    }
    int elegidas = 0;
    for (const Fila &f : FILAS) {
        if (f.tipo == HAY) continue;
        SCOPED_TRACE(std::string(1, f.juego) + std::to_string(f.menu) + " row " + std::to_string(f.indice));
        ResultadoSesion r = ejecuta(guion(&f, f.juego));
        EXPECT_EQ(r.codigo, 0) << r.ficheros[ERRORES] << r.ficheros[MENSAJES];
        EXPECT_EQ(veces(r.ficheros[MENSAJES], NO_DISPONIBLE), f.tipo == AUSENTE ? 1 : 0) << r.ficheros[MENSAJES];
        EXPECT_EQ(r.ficheros[ERRORES], "");
        EXPECT_TRUE(ficheros() == antes[f.juego]);
        elegidas++;
    }
    EXPECT_GT(elegidas, 0);   // the rows the rules keep off are tried too
}

}  // namespace
