// Tests of the slab options page: rows that write the installed options of
// the job's code only when their editor accepts or reports a change, the
// foundation cover warning after the write, the rounding step, and the
// numbering rows against the code's reference.
#include "opclosas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "critdisp.h"
#include "dgordlos.h"
#include "guion.h"
#include "obra.h"
#include "tabarmlo.h"
#include "velkstr.h"

namespace {

class Opclosas : public PruebaGuion {
protected:
    void SetUp() override
    {
        PruebaGuion::SetUp();
        obra_crea(&o, CIERTO, FALSO);
        o.normaHorm = 1;
        ASSERT_NE(o.datosRes.opcVigas, nullptr);
        def = opccalc_opcvigas_defecto(1);
    }
    void TearDown() override
    {
        opccalc_libera_opcvigas(def);
        obra_libera(&o);
        PruebaGuion::TearDown();
    }
    std::string fichero() const { return UnidadPrueba::lee(unidad.en("usr/VELK/BRALDEN/OPCLOSAS.N01")); }
    tablaArm_t leidas() const
    {
        tablaArm_t t;
        tabarmlo_inicializa(&t, 1);
        tabarmlo_libera_tablas(&t);
        return t;
    }
    obra_t o;
    opcVigas_t *def = nullptr;
};

Accion cubre(const char *sup, const char *inf, bool aceptar = true)
{
    return [=](qdlog d) {
        teclea(d, dlg_GetItem(d, 8), sup);
        teclea(d, dlg_GetItem(d, 9), inf);
        dlg_TerminaDlog(aceptar ? 1 : 0);
    };
}

TEST_F(Opclosas, RecubrimientosDeCimentacion)
{
    const std::string antes = fichero();
    std::vector<std::string> avisos;
    std::string escrito_al_avisar;
    guion({fila(7), cubre("2.5", "4", false),   // cancelled: nothing written
           fila(7), cubre("2.5", "4"),
           [&](qdlog d) {   // the warning, once the options are written
               escrito_al_avisar = fichero();
               aviso(&avisos)(d);
           },
           cancela()});
    EXPECT_EQ(critdisp_opciones_losas(&o, def), 0);
    EXPECT_EQ(guion_titulos().at(0), "Opciones de losas");   // the floor catalog's text
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("3 cm"), std::string::npos) << avisos[0];
    EXPECT_NE(escrito_al_avisar, antes);
    const tablaArm_t t = leidas();
    EXPECT_DOUBLE_EQ(t.recub_losas_cim[0], 2.5);
    EXPECT_DOUBLE_EQ(t.recub_losas_cim[1], 4.0);
}

TEST_F(Opclosas, FilasQueEscribenSoloAlCambiar)
{
    const std::string antes = fichero();
    const tablaArm_t t0 = leidas();
    // the rounding step: only 5 or 10; the same value writes nothing
    const char *mismo = t0.redondeo_longitud > 0.075 ? "10" : "5";
    guion({fila(9), valor(mismo), cancela()});
    opclosas_opciones_losas(&o, def);
    EXPECT_EQ(fichero(), antes);
    const char *otro = t0.redondeo_longitud > 0.075 ? "5" : "10";
    guion({fila(9), valor("12"), fila(9), valor(otro), cancela()});
    opclosas_opciones_losas(&o, def);
    EXPECT_NE(fichero(), antes);
    EXPECT_DOUBLE_EQ(leidas().redondeo_longitud, t0.redondeo_longitud > 0.075 ? 0.05 : 0.10);
    // torsion changed: the information first, then written
    std::vector<std::string> avisos;
    guion({fila(3), marca(!t0.considerar_torsion), aviso(&avisos), cancela()});
    opclosas_opciones_losas(&o, def);
    EXPECT_EQ(avisos.size(), 1u);
    EXPECT_EQ(leidas().considerar_torsion, t0.considerar_torsion ? 0 : 1);
    // the covers of normal slabs: 7 is out of their range
    guion({fila(5), cubre("7", "2.5"), cancela()});
    opclosas_opciones_losas(&o, def);
    EXPECT_DOUBLE_EQ(leidas().recub_losas[0], t0.recub_losas[0]);
    EXPECT_DOUBLE_EQ(leidas().recub_losas[1], 2.5);
}

// The numbering order: horizontal first, bottom to top, right to left
// numbers the panels 4, 3, 2, 1; accepted, the flags reach the reference.
TEST_F(Opclosas, OrdenDeNumeracion)
{
    int16_t n[4];
    dgordlos_numeros(1, 1, 0, n);
    EXPECT_EQ(std::vector<int16_t>(n, n + 4), (std::vector<int16_t>{4, 3, 2, 1}));
    opcVigas_t *v = o.datosRes.opcVigas;
    v->losas_en_horizontal = def->losas_en_horizontal = 1;
    v->losas_abajo_arriba = def->losas_abajo_arriba = 1;
    v->losas_izq_der = def->losas_izq_der = 1;
    guion({fila(11),
           [](qdlog d) {
               qitem r = dlg_GetItem(d, RB_NUMERAR_DE_DER_A_IZQ);
               dlg_MarcaRadio(d, r);
               r->func(d, r, nullptr);
               dlg_TerminaDlog(1);
           },
           cancela()});
    EXPECT_EQ(critdisp_opciones_losas(&o, def), 1);
    EXPECT_EQ(v->losas_izq_der, 0);
    EXPECT_EQ(def->losas_izq_der, 0);
    EXPECT_EQ(def->losas_en_horizontal, 1);
}

// The bar-length page: the longest bar written to the code's slab options;
// the waste row, whose dialog the program registers, answers "not
// available" with its slot empty, and writes nothing.
TEST_F(Opclosas, LongitudDeBarras)
{
    const std::string antes = fichero();
    std::vector<std::string> avisos;
    guion({fila(2), aviso(&avisos), fila(1), valor("10.5"), cancela()});
    critdisp_longitud_barras_mermas(1);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(fichero(), antes);
    EXPECT_DOUBLE_EQ(leidas().longitud_maxima, 10.5);
}

}   // namespace
