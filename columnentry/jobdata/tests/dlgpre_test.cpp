// Tests of the lattice girder options dialog: values and widths edited on a
// working copy, written back only on acceptance, the closing checks and
// the order of the widths.
#include "dlgpre.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../job/tests/cajas_obra.h"
#include "ep2menu.h"
#include "guion.h"
#include "listaitm.h"
#include "opccalc.h"
#include "prueba_obra.h"
#include "utilbmp.h"
#include "velkspy.h"

namespace {

class Dlgpre : public PruebaGuion {
protected:
    void SetUp() override
    {
        PruebaGuion::SetUp();
        v = opccalc_opcvigas_defecto(1);
        anchos({{0.30, 2, 4}, {0.25, 2, 3}});
        v->long_macizado_despreciar = 0.0;
        v->long_min_macizado = 0.5;
    }
    void TearDown() override
    {
        opccalc_libera_opcvigas(v);
        PruebaGuion::TearDown();
    }
    void anchos(std::vector<viga_celosia_t> a)
    {
        if (v->viga_celosia != NULL) mem_free(v->viga_celosia);
        v->viga_celosia = (viga_celosia_t *)mem_calloc(a.size(), sizeof(viga_celosia_t));
        for (size_t i = 0; i < a.size(); i++) v->viga_celosia[i] = a[i];
        v->num_anchos_vigas_celosia = (uint16_t)a.size();
    }
    std::vector<std::vector<double>> filas() const
    {
        std::vector<std::vector<double>> r;
        for (int i = 0; i < v->num_anchos_vigas_celosia; i++)
            r.push_back({v->viga_celosia[i].ancho, (double)v->viga_celosia[i].num_min, (double)v->viga_celosia[i].num_max});
        return r;
    }
    opcVigas_t *v = nullptr;
};

qitem lista(qdlog d) { return dlg_GetItem(d, 19); }
// A cell edited as the user types it.
void celda(qdlog d, int16_t lin, int16_t col, const char *texto)
{
    li_SetCeldaActual(lista(d), lin, col);
    li_EditaCelda(d, lista(d), texto);
    li_AceptaEdicion(d, lista(d));
}
void pulsa(qdlog d, int16_t id)
{
    qitem b = dlg_GetItem(d, id);
    mmn_t *m = bmc_ImagenDeItem(b);
    ASSERT_NE(m, nullptr);
    m->func(d, b, nullptr);
}
int16_t linea_actual(qdlog d) { return li_Lista(lista(d))->edlin; }

TEST_F(Dlgpre, ValoresEditadosYAceptados)
{
    std::vector<std::string> avisos;
    std::string capacidad;
    guion({[&](qdlog d) {
               capacidad = dlg_GetTextoItem(dlg_GetItem(d, 12));
               teclea(d, dlg_GetItem(d, 12), "3.456");   // to the hundredth
               teclea(d, dlg_GetItem(d, 13), "11");      // out of range: the last value again
               EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(d, 13)), "1.28");
               teclea(d, dlg_GetItem(d, 15), "10");
               teclea(d, dlg_GetItem(d, 14), "12");      // not below the minimum: #719#
               EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(d, 14)), "0");
               teclea(d, dlg_GetItem(d, 14), "8.34");
               EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(d, 14)), "8.3");
               teclea(d, dlg_GetItem(d, 15), "8.3");     // not above the ignored one: #720#
               EXPECT_STREQ(dlg_GetTextoItem(dlg_GetItem(d, 15)), "10");
               teclea(d, dlg_GetItem(d, 16), "14");
               dlg_MarcaItem(dlg_GetItem(d, 5), CIERTO);
               dlg_TerminaDlog(1);
           },
           aviso(&avisos), aviso(&avisos)});
    EXPECT_EQ(dlgpre_celosias(v), 1);
    EXPECT_EQ(capacidad, "2.1");
    EXPECT_DOUBLE_EQ(v->capacidad_traccion_celosia, 3.46);
    EXPECT_DOUBLE_EQ(v->resistencia_cortante_celosia, 1.28);
    EXPECT_DOUBLE_EQ(v->long_macizado_despreciar, 0.083);
    EXPECT_DOUBLE_EQ(v->long_min_macizado, 0.1);
    EXPECT_DOUBLE_EQ(v->altura_bovedilla_rebajada, 0.14);
    EXPECT_EQ(v->celosia_refuerzo_con_estribos, 1);
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_NE(avisos[0].find("menor que la longitud m"), std::string::npos) << avisos[0];
    EXPECT_NE(avisos[1].find("mayor que la longitud a despreciar"), std::string::npos) << avisos[1];
    // the widths came back sorted
    EXPECT_EQ(filas(), (std::vector<std::vector<double>>{{0.25, 2, 3}, {0.30, 2, 4}}));
}

TEST_F(Dlgpre, CancelarDejaLaObra)
{
    viga_celosia_t *antes = v->viga_celosia;
    guion({[&](qdlog d) {
        teclea(d, dlg_GetItem(d, 12), "5");
        pulsa(d, 21);
        celda(d, 0, 0, "40");
        dlg_TerminaDlog(0);
    }});
    EXPECT_EQ(dlgpre_celosias(v), 0);
    EXPECT_EQ(v->capacidad_traccion_celosia, 2.1);
    EXPECT_EQ(v->viga_celosia, antes);
    EXPECT_EQ(filas(), (std::vector<std::vector<double>>{{0.30, 2, 4}, {0.25, 2, 3}}));
}

// Rows: added, copied, deleted, edited and sorted with the edited row kept
// current; acceptance refused while a row is wrong, in steps of the dialog.
std::vector<int16_t> s_actuales;
int16_t paso4(qdlog d, qevt)
{
    dlg_SetFuncDlog(d, guion_hecha);
    celda(d, 0, 2, "6");
    dlg_TerminaDlog(1);
    return 1;
}
int16_t paso3(qdlog d, qevt)
{
    dlg_SetFuncDlog(d, paso4);
    celda(d, 0, 0, "20");
    s_actuales.push_back(linea_actual(d));
    celda(d, 0, 1, "5");
    celda(d, 0, 2, "3");   // most below least: #723#
    dlg_TerminaDlog(1);
    return 1;
}
int16_t paso2(qdlog d, qevt)
{
    dlg_SetFuncDlog(d, paso3);
    pulsa(d, 22);   // the copy goes
    pulsa(d, 21);   // an empty row, first: #722#
    s_actuales.push_back(linea_actual(d));
    dlg_TerminaDlog(1);
    return 1;
}

TEST_F(Dlgpre, Anchos)
{
    std::vector<std::string> avisos;
    s_actuales.clear();
    guion({[&](qdlog d) {
               // 0.25 2 3 / 0.30 2 4
               celda(d, 0, 0, "35");   // 0.35 goes last and stays current
               s_actuales.push_back(linea_actual(d));
               celda(d, 1, 0, "250");  // refused: #716#
               celda(d, 0, 1, "11");   // refused: #717#
               celda(d, 0, 2, "16");   // refused: #718#
               pulsa(d, 23);           // a copy of the current row (0.30, the last edited), after it
               s_actuales.push_back(linea_actual(d));
               dlg_SetFuncDlog(d, paso2);
               dlg_TerminaDlog(1);     // two rows of 0.30: #721#
           },
           aviso(&avisos), aviso(&avisos), aviso(&avisos), aviso(&avisos), aviso(&avisos), aviso(&avisos)});
    EXPECT_EQ(dlgpre_celosias(v), 1);
    EXPECT_EQ(s_actuales, (std::vector<int16_t>{1, 1, 0, 0}));
    ASSERT_EQ(avisos.size(), 6u);
    const char *esperados[] = {"200 cm", "0 a 10", "0 a 15", "mismo ancho", "sin ancho", "menor que el m"};
    for (int i = 0; i < 6; i++) EXPECT_NE(avisos[i].find(esperados[i]), std::string::npos) << avisos[i];
    EXPECT_EQ(filas(), (std::vector<std::vector<double>>{{0.20, 5, 6}, {0.30, 2, 4}, {0.35, 2, 3}}));
}

// A job whose solid lengths break their order opens with its values and
// cannot be accepted until the order holds.
TEST_F(Dlgpre, OrdenRotoEnLaObra)
{
    v->long_macizado_despreciar = 0.6;
    std::vector<std::string> avisos;
    std::string mostrado;
    guion({[&](qdlog d) {
               mostrado = dlg_GetTextoItem(dlg_GetItem(d, 14));
               dlg_SetFuncDlog(d, [](qdlog d2, qevt) -> int16_t {
                   dlg_SetFuncDlog(d2, guion_hecha);
                   teclea(d2, dlg_GetItem(d2, 15), "70");
                   dlg_TerminaDlog(1);
                   return 1;
               });
               dlg_TerminaDlog(1);
           },
           aviso(&avisos)});
    EXPECT_EQ(dlgpre_celosias(v), 1);
    EXPECT_EQ(mostrado, "60");
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_DOUBLE_EQ(v->long_min_macizado, 0.7);
}

}   // namespace
