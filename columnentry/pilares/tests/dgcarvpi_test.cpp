// Tests of the vertical-loads dialog of a column: the cells typed into and
// what they leave in the column's entries, a large value's text, and what
// acceptance and cancel (after a load case was deleted) leave.
#include "dgcarvpi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "asigcce.h"
#include "bucledlg.h"
#include "convers.h"
#include "dgedpil.h"
#include "dialogos.h"
#include "obcarpil.h"
#include "obra.h"
#include "plat_ventana.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "prueba_fuentes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_pixel_dialogo.h"
#include "prueba_pilares_obra.h"
#include "recurgen.h"
#include "velkmsg.h"

namespace {

std::vector<std::function<void(qdlog)>> s_pasos;
int s_eventos = 0;
int16_t observador(qdlog d, qevt)
{
    if (++s_eventos > 20000) dlg_TerminaDlog(0);
    if (!s_pasos.empty()) {
        auto paso = s_pasos.front();
        s_pasos.erase(s_pasos.begin());
        paso(d);
    }
    return 1;
}

class Dgcarvpi : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        unidad.pon("VELKTEST", "1");
        prueba_instala_fuentes(unidad.actual());   // the table's texts are measured in them
        static bool unidades = false;   // loaded once a process, as a program does
        if (!unidades) conv_inicia();
        unidades = true;
        obra_crea(&o, CIERTO, FALSO);
        o.asigCCE->numCCE = 3;
        for (int i = 0; i < 2; i++) prueba_grupo_de_plantas(&o, 1);
        const uint16_t ip = prueba_pilar_en_grupos(&o, "P1", 1, 2, 1.0, 1.0);
        ASSERT_LT(ip, o.numPilares);
        p = &o.pilar[ip];
        msg_selecciona_catalogo(nullptr, -1);
        pantalla_prueba_ventana(1);
        esc_Reinicia();   // the screen scales the program has, for the table's drawing
        esc_Inicializa();
        res_InicRecursos(DGEDPIL_RECURSOS, 1);
        s_pasos.clear();
        s_eventos = 0;
        dgcarvpi_pon_observador(observador);
    }
    void TearDown() override
    {
        dgcarvpi_pon_observador(NULL);
        esc_Reinicia();
        res_ReiniciaModulo();
        plat_ventana_reinicia();
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    // The column's entries as (case, kind) -> value, sorted.
    std::vector<std::string> entradas() const
    {
        std::vector<std::string> v;
        const auto *c = static_cast<const carga_vert_pilar_t *>(p->cargaVert);
        for (uint16_t i = 0; i < p->numCargasVert; i++)
            v.push_back(std::to_string(c[i].cce) + "/" + std::to_string(c[i].tipo) + "=" +
                        std::to_string(conv_convierte(1, (c[i].tipo == 1 || c[i].tipo == 4 || c[i].tipo == 5) ? 1 : 3,
                                                      c[i].valor)));
        std::sort(v.begin(), v.end());
        return v;
    }
    double celda(int16_t lin, int16_t col) const { return atof(dgcarvpi_texto_celda(&o, p, lin, col)); }
    obra_t o{};
    pilar_t *p = nullptr;
};

// Cells typed into: a number replaces its component of that case only, a
// text without one changes nothing, 0 removes the component's entry, and
// a case whose cells are all 0 has no entry.
TEST_F(Dgcarvpi, CeldasTecleadasEnLasEntradasDelPilar)
{
    EXPECT_TRUE(dgcarvpi_cambia_celda(&o, p, 1, 1, "12.5"));
    EXPECT_TRUE(dgcarvpi_cambia_celda(&o, p, 1, 2, "-3"));
    EXPECT_TRUE(dgcarvpi_cambia_celda(&o, p, 2, 6, "0.25"));
    EXPECT_EQ(entradas(), (std::vector<std::string>{"1/1=12.500000", "1/2=-3.000000", "2/6=0.250000"}));
    EXPECT_DOUBLE_EQ(celda(1, 1), 12.5);
    EXPECT_DOUBLE_EQ(celda(1, 2), -3.0);
    EXPECT_DOUBLE_EQ(celda(0, 1), 0.0);
    EXPECT_DOUBLE_EQ(celda(1, 6), 0.0);
    EXPECT_STREQ(dgcarvpi_texto_celda(&o, p, 1, 1), "  12.500");

    for (const char *t : {"", "abc", "-", "x12"}) EXPECT_FALSE(dgcarvpi_cambia_celda(&o, p, 1, 1, t)) << t;
    EXPECT_EQ(entradas().size(), 3u);

    EXPECT_TRUE(dgcarvpi_cambia_celda(&o, p, 1, 1, "0"));
    EXPECT_EQ(entradas(), (std::vector<std::string>{"1/2=-3.000000", "2/6=0.250000"}));
    EXPECT_TRUE(dgcarvpi_cambia_celda(&o, p, 1, 2, "0"));
    EXPECT_TRUE(dgcarvpi_cambia_celda(&o, p, 2, 6, "0"));
    EXPECT_EQ(p->numCargasVert, 0);
    EXPECT_EQ(p->cargaVert, nullptr);
}

// A value far beyond the table's width is shown whole in exponent form,
// within the cell text's room, and reads back as itself.
TEST_F(Dgcarvpi, UnValorMuyGrandeSeEscribeSinDesbordar)
{
    ASSERT_TRUE(dgcarvpi_cambia_celda(&o, p, 0, 3, "1e300"));
    const std::string t = dgcarvpi_texto_celda(&o, p, 0, 3);
    EXPECT_LT(t.size(), 64u);
    EXPECT_NEAR(atof(t.c_str()) / 1e300, 1.0, 1e-3) << t;
    ASSERT_TRUE(dgcarvpi_cambia_celda(&o, p, 0, 3, "-123456789012"));
    EXPECT_DOUBLE_EQ(celda(0, 3), -123456789012.0);
}

// The dialog: the edits of an accepted run stay; a cancelled run gives the
// entries on opening back, less those of a case deleted meanwhile.
TEST_F(Dgcarvpi, AceptadoGuardaCanceladoDevuelveLasDeAntes)
{
    ASSERT_TRUE(dgcarvpi_cambia_celda(&o, p, 0, 1, "5"));
    ASSERT_TRUE(dgcarvpi_cambia_celda(&o, p, 2, 4, "7"));

    s_pasos = {[&](qdlog) { dgcarvpi_cambia_celda(&o, p, 1, 5, "2"); }, [](qdlog) { dlg_TerminaDlog(1); }};
    EXPECT_NE(dgcarvpi_dialogo(&o, p), 0);
    EXPECT_EQ(entradas(), (std::vector<std::string>{"0/1=5.000000", "1/5=2.000000", "2/4=7.000000"}));

    // the last case deleted while the dialog is open, then cancelled
    s_pasos = {[&](qdlog) {
                   dgcarvpi_cambia_celda(&o, p, 0, 1, "9");
                   obcce_borra_cce(2, &o);
                   o.asigCCE->numCCE = 2;
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    EXPECT_EQ(dgcarvpi_dialogo(&o, p), 0);
    EXPECT_EQ(entradas(), (std::vector<std::string>{"0/1=5.000000", "1/5=2.000000"}));
}

// Item 4 shows the units-and-signs table fitted to it: ink inside the item
// only, spanning most of its width or of its height (the drawing's box
// with its margin of a tenth), with the six lines' texts stacked down it.
TEST_F(Dgcarvpi, LaTablaDeUnidadesLlenaSuDibujo)
{
    struct Caja {
        int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1, tinta = 0, fuera = 0;
        int ancho = 0, alto = 0;
    } caja;
    s_pasos = {[](qdlog) {},
               [&](qdlog d) {
                   qitem it = dlg_GetItem(d, 4);
                   ASSERT_NE(it, nullptr);
                   const rect16_t r = it->ritem;
                   caja.ancho = r.right - r.left - 5;
                   caja.alto = r.bottom - r.top - 5;
                   const plat_color_t fondo = prueba_pixel_dialogo(d, r.left + 3, r.top + 3);
                   for (int y = r.top + 3; y <= r.bottom - 3; y++)
                       for (int x = r.left + 3; x <= r.right - 3; x++) {
                           if (prueba_pixel_dialogo(d, x, y) == fondo) continue;
                           caja.tinta++;
                           caja.x0 = std::min(caja.x0, x), caja.x1 = std::max(caja.x1, x);
                           caja.y0 = std::min(caja.y0, y), caja.y1 = std::max(caja.y1, y);
                       }
                   // just outside the item, right of it: the dialog's face
                   const plat_color_t cara = prueba_pixel_dialogo(d, r.right + 4, (r.top + r.bottom) / 2);
                   for (int y = r.top; y <= r.bottom; y++)
                       caja.fuera += prueba_pixel_dialogo(d, r.right + 4, y) != cara;
               },
               [](qdlog) { dlg_TerminaDlog(0); }};
    dgcarvpi_dialogo(&o, p);
    ASSERT_GT(caja.tinta, 200);
    EXPECT_EQ(caja.fuera, 0);
    const int w = caja.x1 - caja.x0 + 1, h = caja.y1 - caja.y0 + 1;
    EXPECT_TRUE(w > 0.7 * caja.ancho || h > 0.7 * caja.alto) << w << "x" << h << " of " << caja.ancho << "x" << caja.alto;
    EXPECT_GT(h, w) << "six lines stacked: taller than wide";
}

}  // namespace
