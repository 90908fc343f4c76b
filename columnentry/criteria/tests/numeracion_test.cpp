// Tests of the numbering dialogs of beams and slabs: the criterion by its
// radio, which texts go back, blanks, and criteria read out of range.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../job/tests/cajas_obra.h"
#include "../../jobdata/tests/guion.h"
#include "critdisp.h"
#include "dgnumlos.h"
#include "dgnumpor.h"
#include "dgnumvig.h"
#include "ep2menu.h"
#include "opccalc.h"
#include "prueba_obra.h"
#include "velkstr.h"

namespace {

// The prefix and the first value are heap strings held by the fixture. The dialogs take the
// addresses of these pointers, so what TearDown frees is whatever text they hold at the end of the
// test, not necessarily the text set here.
class Numeracion : public PruebaGuion {
protected:
    void SetUp() override
    {
        PruebaGuion::SetUp();
        prefijo = cad_duplica("V-");
        valor = cad_duplica("a");
    }
    void TearDown() override
    {
        cad_libera(prefijo);
        cad_libera(valor);
        PruebaGuion::TearDown();
    }
    char *prefijo = nullptr, *valor = nullptr;
};

// Builds a script step that works like a user: it runs the optional edits, marks the radio and
// then calls the radio's own handler, which is what shows or hides the texts. It ends the dialog
// with 1 (accept) or 0 (cancel).
Accion elige(int16_t radio, std::function<void(qdlog)> antes = nullptr, bool aceptar = true)
{
    // Captured by copy because the step runs later, inside the dialog, when the arguments of elige
    // no longer exist.
    return [=](qdlog d) {
        if (antes) antes(d);
        qitem r = dlg_GetItem(d, radio);
        dlg_MarcaRadio(d, r);
        if (r->func != nullptr) r->func(d, r, nullptr);
        dlg_TerminaDlog(aceptar ? 1 : 0);
    };
}

TEST_F(Numeracion, Vigas)
{
    // In these rows the criterion is the radio less 2: radio 5 gives 3. The prefix goes back with
    // criteria 1 and 2 and the value with 3, so "sin numerar" keeps both old texts although both
    // were typed. Trailing blanks are cut and leading ones stay ("  b7  " gives "  b7"). A blank
    // value keeps the old one, while an empty prefix is accepted as empty.
    struct {
        const char *nombre;
        uint16_t crit;
        int16_t radio;
        const char *prefijo_tecleado;   // item 7, NULL left
        const char *valor_tecleado;     // item 9, NULL left
        uint16_t crit_final;
        const char *prefijo_final, *valor_final;
    } casos[] = {
        {"sin numerar", 1, 2, "P", "b", 0, "V-", "a"},
        {"valor con blancos", 0, 5, NULL, "  b7  ", 3, "V-", "  b7"},
        {"valor vacio: el anterior", 0, 5, NULL, "   ", 3, "V-", "a"},
        {"de 3 a consecutiva", 3, 4, "VX  ", NULL, 2, "VX", "a"},
        {"prefijo vacio", 2, 3, "", NULL, 1, "", "a"},
    };
    for (const auto &c : casos) {
        // Each row starts again from "V-" and "a"; otherwise the texts accepted in one row would
        // be the old texts of the next.
        cad_libera(prefijo);
        cad_libera(valor);
        prefijo = cad_duplica("V-");
        valor = cad_duplica("a");
        const char *pt = c.prefijo_tecleado, *vt = c.valor_tecleado;
        guion({elige(c.radio, [pt, vt](qdlog d) {
            if (pt != nullptr) dlg_SetTextoItem(d, dlg_GetItem(d, 7), pt);
            if (vt != nullptr) teclea(d, dlg_GetItem(d, 9), vt);
        })});
        uint16_t crit = c.crit;
        EXPECT_EQ(dgnumvig_numeracion_vigas(&crit, &prefijo, &valor), 1) << c.nombre;
        EXPECT_EQ(crit, c.crit_final) << c.nombre;
        EXPECT_STREQ(prefijo, c.prefijo_final) << c.nombre;
        EXPECT_STREQ(valor, c.valor_final) << c.nombre;
    }
}

// Opened with criterion 3 the dialog shows the value and hides the prefix; radio 3 (criterion 1)
// swaps them. The cancel must then leave both the criterion and the prefix alone, although "Q" was
// typed.
TEST_F(Numeracion, VigasVisibilidadYCancelar)
{
    bool prefijo_visible = true, valor_visible = true;
    // Captures by reference: the step runs during the dialog call below, while these locals are
    // still alive.
    guion({[&](qdlog d) {
        prefijo_visible = dlg_ItemVisible(dlg_GetItem(d, 7));
        valor_visible = dlg_ItemVisible(dlg_GetItem(d, 9));
        qitem r = dlg_GetItem(d, 3);
        dlg_MarcaRadio(d, r);
        r->func(d, r, nullptr);
        EXPECT_TRUE(dlg_ItemVisible(dlg_GetItem(d, 7)));
        EXPECT_FALSE(dlg_ItemVisible(dlg_GetItem(d, 9)));
        dlg_SetTextoItem(d, dlg_GetItem(d, 7), "Q");
        dlg_TerminaDlog(0);
    }});
    uint16_t crit = 3;
    EXPECT_EQ(dgnumvig_numeracion_vigas(&crit, &prefijo, &valor), 0);
    EXPECT_FALSE(prefijo_visible);
    EXPECT_TRUE(valor_visible);
    EXPECT_EQ(crit, 3);
    EXPECT_STREQ(prefijo, "V-");
    // a criterion out of its values: reported, shown as no numbering
    int marcado = -1;
    guion({[&](qdlog d) {
        marcado = dlg_RadioMarcado(d, 0);
        dlg_TerminaDlog(0);
    }});
    crit = 9;
    prueba_omite(1);
    EXPECT_EQ(dgnumvig_numeracion_vigas(&crit, &prefijo, &valor), 0);
    // Radio 2 is the entry of criterion 0. The dialog shows it for the unknown 9, but the cancel
    // leaves the 9 in the variable.
    EXPECT_EQ(marcado, 2);
    EXPECT_EQ(crit, 9);
}

// The numbers over the frames for every order (positions: the horizontal
// frames top to bottom, then the left and right vertical frames).
TEST(NumerosDePorticos, TodasLasCombinaciones)
{
    // With h the horizontal frames take 1 to 3 and the vertical ones 4 and 5; without it the
    // vertical ones take 1 and 2 and the horizontal ones 3 to 5. aa reverses the horizontal frames
    // and id = 0 the vertical ones, so {0, 1, 1} gives 5, 4, 3, 1, 2.
    struct {
        BOOL h, aa, id;
        std::vector<int16_t> n;
    } casos[] = {
        {1, 0, 1, {1, 2, 3, 4, 5}}, {1, 1, 1, {3, 2, 1, 4, 5}}, {1, 0, 0, {1, 2, 3, 5, 4}},
        {1, 1, 0, {3, 2, 1, 5, 4}}, {0, 0, 1, {3, 4, 5, 1, 2}}, {0, 0, 0, {3, 4, 5, 2, 1}},
        {0, 1, 1, {5, 4, 3, 1, 2}}, {0, 1, 0, {5, 4, 3, 2, 1}},
    };
    for (const auto &c : casos) {
        int16_t n[5];
        dgnumpor_numeros(c.h, c.aa, c.id, n);
        EXPECT_EQ(std::vector<int16_t>(n, n + 5), c.n) << c.h << c.aa << c.id;
    }
}

TEST_F(Numeracion, Porticos)
{
    BOOL h = 1, aa = 1, id = 1, dib = 1;
    guion({[](qdlog d) {
        // One radio for each of the four flags: all start at 1 and must come back as 0.
        for (int16_t r : {3, 5, 7, 9}) {
            qitem it = dlg_GetItem(d, r);
            dlg_MarcaRadio(d, it);
            it->func(d, it, nullptr);
        }
        dlg_TerminaDlog(1);
    }});
    EXPECT_EQ(dgnumpor_numeracion_porticos(&h, &aa, &id, &dib), 1);
    EXPECT_EQ(h, 0);
    EXPECT_EQ(aa, 0);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(dib, 0);
    // Radio 2 is marked but the dialog is cancelled, so h has to keep the 0 accepted before.
    guion({[](qdlog d) {
        qitem it = dlg_GetItem(d, 2);
        dlg_MarcaRadio(d, it);
        dlg_TerminaDlog(0);
    }});
    EXPECT_EQ(dgnumpor_numeracion_porticos(&h, &aa, &id, &dib), 0);
    EXPECT_EQ(h, 0);
}

// Adds the slab dialog's resources and a separator to the beam fixture. TearDown undoes this in
// reverse order, before the base class takes down its own part.
class NumeracionLosas : public Numeracion {
protected:
    void SetUp() override
    {
        Numeracion::SetUp();
        res_AbreRecursos(DGNUMLOS_RECURSOS, 1);
        separador = cad_duplica("-");
    }
    void TearDown() override
    {
        cad_libera(separador);
        res_CierraRecursos();
        Numeracion::TearDown();
    }
    char *separador = nullptr;
};

// The steps build on each other: criterion, prefix and separator left by one dialog are the input
// of the next. The 0 accepted in the second is what hides the separator in the third, and "  L"
// from the first is what the cancel must preserve.
TEST_F(NumeracionLosas, GrupoPrefijoYSeparador)
{
    // with the group: prefix and separator typed, blanks kept
    guion({elige(3, [](qdlog d) {
        teclea(d, dlg_GetItem(d, 6), "  L");
        teclea(d, dlg_GetItem(d, 8), "/");
    })});
    uint16_t crit = 0;
    EXPECT_EQ(dgnumlos_numeracion_losas(&crit, &prefijo, &separador), 1);
    EXPECT_EQ(crit, 1);
    EXPECT_STREQ(prefijo, "  L");
    EXPECT_STREQ(separador, "/");
    // without the group: the separator emptied though one was typed
    guion({elige(2, [](qdlog d) { teclea(d, dlg_GetItem(d, 8), "+"); })});
    EXPECT_EQ(dgnumlos_numeracion_losas(&crit, &prefijo, &separador), 1);
    EXPECT_EQ(crit, 0);
    EXPECT_STREQ(separador, "");
    // cancelled: nothing goes back; the separator hidden with criterion 0
    bool visible = true;
    guion({[&](qdlog d) {
        visible = dlg_ItemVisible(dlg_GetItem(d, 8));
        teclea(d, dlg_GetItem(d, 6), "ZZ");
        dlg_TerminaDlog(0);
    }});
    EXPECT_EQ(dgnumlos_numeracion_losas(&crit, &prefijo, &separador), 0);
    EXPECT_FALSE(visible);
    EXPECT_STREQ(prefijo, "  L");
    // a criterion out of its values: reported, shown as the first entry
    int marcado = -1;
    guion({[&](qdlog d) {
        marcado = dlg_RadioMarcado(d, 0);
        dlg_TerminaDlog(1);
    }});
    crit = 7;
    prueba_omite(1);
    EXPECT_EQ(dgnumlos_numeracion_losas(&crit, &prefijo, &separador), 1);
    EXPECT_EQ(marcado, 2);
    // Accepted without touching a radio, the entry shown replaces the unknown 7, so the criterion
    // comes back as 0.
    EXPECT_EQ(crit, 0);
}

// The slab numbering of the job against the code's reference.
TEST_F(NumeracionLosas, ComparadaConLaReferencia)
{
    // Job and reference start with the same separator and criterion, so a change reported later
    // can come only from the dialogs.
    opcVigas_t *v = opccalc_opcvigas_defecto(1), *def = opccalc_opcvigas_defecto(1);
    cad_libera(v->separador_numeracion_losas);
    v->separador_numeracion_losas = cad_duplica("-");
    cad_libera(def->separador_numeracion_losas);
    def->separador_numeracion_losas = cad_duplica("-");
    v->crit_numeracion_losas = def->crit_numeracion_losas = 0;
    BOOL cambios = 0;
    guion({acepta()});
    critdisp_numeracion_losas(v, def, &cambios);
    EXPECT_EQ(cambios, 0);   // the separator emptied in the job, never compared without the group
    EXPECT_STREQ(v->separador_numeracion_losas, "");
    EXPECT_STREQ(def->separador_numeracion_losas, "-");
    guion({elige(3, [](qdlog d) { teclea(d, dlg_GetItem(d, 8), "/"); })});
    critdisp_numeracion_losas(v, def, &cambios);
    // With criterion 1 the separator counts: the criterion and "/" both reach the reference.
    EXPECT_EQ(cambios, 1);
    EXPECT_EQ(def->crit_numeracion_losas, 1);
    EXPECT_STREQ(def->separador_numeracion_losas, "/");
    // Cleared so that the 0 expected after the cancel belongs to that call and is not confused
    // with the 1 of the call before.
    cambios = 0;
    guion({cancela()});
    critdisp_numeracion_losas(v, def, &cambios);
    EXPECT_EQ(cambios, 0);
    opccalc_libera_opcvigas(v);
    opccalc_libera_opcvigas(def);
}

}   // namespace
