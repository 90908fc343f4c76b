// The pens of a DXF drawing's colours: the list's cells (the colour, "X" in
// its pen's column or in the no-pen column, colour 0 by its text), a double
// click moving a colour, the last drawn colour keeping its pen, one colour on
// the small list; the dialog run by a user: accepted, the pens reach the
// plot file's layers; cancelled, the pens stay and the import stops.
#include "dlgplum.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../dialog/tests/prueba_dialogo.h"
#include "../../dialog/tests/prueba_guion.h"
#include "../../output/tests/prueba_salidas.h"
#include "dxffpl.h"
#include "funcdib.h"
#include "listaitm.h"
#include "prueba_fpl.h"
#include "vplan.h"

namespace {

std::string par(int codigo, const std::string &valor) { return std::to_string(codigo) + "\n" + valor + "\n"; }

class PlumasDxf : public PruebaDialogo {
protected:
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        msg_selecciona_catalogo(MSG_CATALOGO_ENTORNO, 1);
        res_InicRecursos(DLGPLUM_RECURSOS, 1);   // as the environment opens its resources at start
        std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS"));
        std::filesystem::create_directories(unidad.en("usr/VELK/DXF"));
        escribe_fuentes_simples(unidad);
        fdib_modo_medir(0);
    }
    void TearDown() override
    {
        dxffpl_libera();
        PruebaDialogo::TearDown();
    }
    static std::string fila(int16_t lin)
    {
        std::string r;
        for (int16_t c = 0; c <= DLGPLUM_SIN_PLUMA; c++) r += std::string(c ? "|" : "") + dlgplum_texto_celda(lin, c);
        return r;
    }
    // The user's steps while fn runs the dialog.
    static int16_t corre(const std::vector<std::function<void()>> &pasos, const std::function<int16_t()> &fn)
    {
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        for (const auto &p : pasos) guion.paso(p);
        const int16_t r = fn();
        guion.quita();
        return r;
    }
    static void doble_clic(int16_t lin, int16_t col)
    {
        qitem it = dlg_GetItem(dlg_GetDlogPtr(), DLGPLUM_LISTA);
        li_Lista(it)->DobleClic(dlg_GetDlogPtr(), it, lin, col);
    }
    // Five layers of colours 1 to 5, a line on each.
    static std::string cinco_colores()
    {
        std::string capas, lineas;
        for (int i = 1; i <= 5; i++) {
            const std::string n = "C" + std::to_string(i);
            capas += par(0, "LAYER") + par(2, n) + par(70, "0") + par(62, std::to_string(i)) + par(6, "CONTINUOUS");
            lineas += par(0, "LINE") + par(8, n) + par(10, "0") + par(20, std::to_string(i)) + par(11, "10") +
                      par(21, std::to_string(i + 1));
        }
        return par(0, "SECTION") + par(2, "TABLES") + par(0, "TABLE") + par(2, "LAYER") + par(70, "5") + capas +
               par(0, "ENDTAB") + par(0, "ENDSEC") + par(0, "SECTION") + par(2, "ENTITIES") + lineas +
               par(0, "ENDSEC") + par(0, "EOF");
    }
};

TEST_F(PlumasDxf, CeldasYDobleClic)
{
    const dxffpl_color_t colores[] = {{0, 1}, {1, 2}, {7, 2}, {250, 0}};
    qdlog d = dlgplum_crea_dialogo(colores, 4);
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(dlg_ItemVisible(dlg_GetItem(d, DLGPLUM_LISTA)));
    EXPECT_FALSE(dlg_ItemVisible(dlg_GetItem(d, DLGPLUM_LISTA_UNO)));
    EXPECT_EQ(li_GetNumLineas(dlg_GetItem(d, DLGPLUM_LISTA)), 4);
    EXPECT_EQ(fila(0), "Por bloque|X| | | | ");
    EXPECT_EQ(fila(1), "    1| |X| | | ");
    EXPECT_EQ(fila(3), "  250| | | | |X");
    dlgplum_doble_clic(3, 4);   // colour 250 to pen 4
    EXPECT_EQ(fila(3), "  250| | | |X| ");
    dlgplum_doble_clic(1, 0);   // the colour's column: nothing
    EXPECT_EQ(fila(1), "    1| |X| | | ");
    // colours 1 and 7 on pen 2: both may not lose their pen
    dlgplum_doble_clic(0, DLGPLUM_SIN_PLUMA);
    dlgplum_doble_clic(3, DLGPLUM_SIN_PLUMA);
    dlgplum_doble_clic(1, DLGPLUM_SIN_PLUMA);
    EXPECT_EQ(fila(1), "    1| | | | |X");
    dlgplum_doble_clic(2, DLGPLUM_SIN_PLUMA);   // the last drawn colour: refused
    EXPECT_EQ(fila(2), "    7| |X| | | ");
    dlgplum_libera_dialogo(d);

    const dxffpl_color_t uno[] = {{5, 1}};
    d = dlgplum_crea_dialogo(uno, 1);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(dlg_ItemVisible(dlg_GetItem(d, DLGPLUM_LISTA)));
    EXPECT_TRUE(dlg_ItemVisible(dlg_GetItem(d, DLGPLUM_LISTA_UNO)));
    EXPECT_EQ(li_GetNumLineas(dlg_GetItem(d, DLGPLUM_LISTA_UNO)), 1);
    dlgplum_libera_dialogo(d);
}

// A drawing of five colours: colour 3 moved from pen 1 to pen 4 and accepted
// reaches its layer; cancelled, the import stops with no plot file.
TEST_F(PlumasDxf, ElUsuarioEligeLasPlumasDeLaImportacion)
{
    UnidadPrueba::escribe(unidad.en("usr/VELK/DXF/CINCO.DXF"), cinco_colores());
    const int16_t r = corre({[] {
                                 EXPECT_EQ(fila(2), "    3|X| | | | ");
                                 doble_clic(2, 4);
                                 EXPECT_EQ(fila(2), "    3| | | |X| ");
                                 dlg_TerminaDlog(1);
                             }},
                            [] {
                                return dxffpl_convierte("/usr/VELK/DXF/CINCO.DXF", NULL, "DXF", "CINCO", 0.01, NULL,
                                                        NULL, dlgplum_elige, NULL, NULL);
                            });
    ASSERT_EQ(r, 0);
    char ruta[VELK_MAX_PATH];
    vplan_nombre_fichero_plano(NULL, "DXF", "CINCO", ruta);
    const prueba_fpl_t f = prueba_lee_fpl(ruta);
    ASSERT_TRUE(f.completo);
    EXPECT_EQ(f.capas.at(2), "C3");
    EXPECT_EQ(f.pluma_capa, (std::map<int, int>{{0, 1}, {1, 1}, {2, 4}, {3, 1}, {4, 1}}));
    EXPECT_EQ(f.lineas.size(), 5u);

    std::filesystem::remove(unidad.en(std::string(ruta).substr(1)));
    const int16_t c = corre({[] {
                                 doble_clic(2, 4);
                                 dlg_TerminaDlog(0);
                             }},
                            [] {
                                return dxffpl_convierte("/usr/VELK/DXF/CINCO.DXF", NULL, "DXF", "CINCO", 0.01, NULL,
                                                        NULL, dlgplum_elige, NULL, NULL);
                            });
    EXPECT_EQ(c, 8);
    EXPECT_FALSE(std::filesystem::exists(unidad.en(std::string(ruta).substr(1))));

    // cancelled on its own: the pens as given
    dxffpl_color_t colores[] = {{1, 2}, {3, 1}};
    const int16_t e = corre({[] {
                                 doble_clic(1, 3);
                                 dlg_TerminaDlog(0);
                             }},
                            [&] { return dlgplum_elige_plumas(colores, 2); });
    EXPECT_EQ(e, 0);
    EXPECT_EQ(colores[1].pluma, 1);
}

}   // namespace
