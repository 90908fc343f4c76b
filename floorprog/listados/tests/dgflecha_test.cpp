// Tests of the deflection coefficients dialog, driven by the user's steps
// on dialog 2000 and the help's first page, the boxes after them answered
// by button: the shares of the first formula kept at 100, the limits, the
// formulas written out, what accepting and cancelling leave in the
// program's defaults, the help's pages, and the shares check answering the
// same whatever comparison precision another listing left behind.
#include "dgflecha.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../tests/cajas_dialogo.h"
#include "../../dialog/tests/prueba_guion.h"
#include "convers.h"
#include "defectos.h"
#include "dlgevt.h"
#include "helpflec.h"
#include "pasos_dialogo.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "textuni.h"
#include "velkmsg.h"

namespace {

const double INICIALES[DGFLECHA_NUM_VALORES] = {50, 20, 30, 0, 1, 1, 1, 2, 2, 50, 25, 1, 0, 0, 2};

std::vector<int16_t> s_botones;       // the button each box is answered with, in order
std::vector<std::string> s_cajas;     // the texts of the boxes shown

// A box answered once with the next button queued (none: the first).
int16_t observa(qdlog d, qevt)
{
    if (!pasos_primera_vez(d)) return 1;
    std::string t;
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente)
        if (di_TextoDeItem(it) != nullptr) t += di_TextoDeItem(it);
    s_cajas.push_back(t);
    const int16_t b = s_botones.empty() ? 0 : s_botones.front();
    if (!s_botones.empty()) s_botones.erase(s_botones.begin());
    if (b == 0) {
        dlg_TerminaDlog(1);
        return 1;
    }
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente)
        if (it->tipo == _Boton && reinterpret_cast<intptr_t>(it->datosExtra) == b) {
            it->func(d, it, nullptr);
            return 1;
        }
    dlg_TerminaDlog(0);   // the last button
    return 1;
}

// A click of the select button on an item.
void pulsa(qdlog d, int16_t id)
{
    qitem it = dlg_GetItem(d, id);
    evento_t ev;
    dlg_EventoDefecto(&ev);
    ev.tipo = _EVT_MOUSE;
    ev.boton = '1';
    it->func(d, it, &ev);
}

class DialogoFlechas : public PruebaPlanta {
protected:
    pantalla_planta_t pantalla_;
    GuionPrueba guion_;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        di_PonObservador(observa, nullptr);
        s_botones.clear();
        s_cajas.clear();
        for (int k = 0; k < DGFLECHA_NUM_VALORES; k++) def_asigna_real_linea(DGFLECHA_LINEA_VALORES + k, INICIALES[k]);
        def_asigna_real_linea(DGFLECHA_LINEA_COEF_1, 1.6);
        def_asigna_real_linea(DGFLECHA_LINEA_COEF_2, 0.5);
    }
    void TearDown() override
    {
        guion_.quita();
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        PruebaPlanta::TearDown();
    }
    // The dialog run with the steps, one a dialog shown (2000 or 2001).
    int16_t corre(std::vector<std::function<void(qdlog)>> pasos, std::vector<int16_t> botones = {})
    {
        s_botones = std::move(botones);
        guion_.instala(bucle_GetVentanaPrincipal());
        for (auto &p : pasos) {
            guion_.paso([p] { p(dlg_GetDlogPtr()); });
            for (int k = 0; k < 3; k++) guion_.paso([] {});
        }
        const int16_t r = dgflecha_dialogo();
        guion_.quita();
        plat_entrada_vacia();
        return r;
    }
    static std::vector<double> valores()
    {
        std::vector<double> v;
        for (int k = 0; k < DGFLECHA_NUM_VALORES; k++) v.push_back(def_real_linea(DGFLECHA_LINEA_VALORES + k));
        return v;
    }
};

// The formulas of the initial values, exactly.
TEST_F(DialogoFlechas, FormulasIniciales)
{
    std::string f1, f2;
    EXPECT_EQ(corre({[&](qdlog d) {
                  f1 = texto(d, DGFLECHA_FORMULA_1);
                  f2 = texto(d, DGFLECHA_FORMULA_2);
                  dlg_TerminaDlog(0);
              }}),
              0);
    EXPECT_EQ(f1, "50%*(0.00+1.00)+20%*(1.00+2.00)+30%*(1.00+2.00)=2.00");
    EXPECT_EQ(f2, "50%*(1.00+0.00)+25%*(0.00+2.00)=1.00");
}

// What each entry leaves in its item and in the other shares.
TEST_F(DialogoFlechas, RepartoYLimites)
{
    struct caso {
        int16_t item;
        const char *tecleado;
        int16_t otro;   // an item that follows it
        const char *mostrado, *otro_mostrado;
    } casos[] = {
        {39, "70", 41, "70", "10"},    // share 3 = 100 - 70 - 20
        {39, "90", 41, "80", "0"},     // cut to 100 - 20, share 3 none
        {41, "50", 39, "50", "30"},    // share 1 = 100 - 50 - 20
        {48, "150", 49, "100", "25"},  // second formula: its own shares free
        {45, "5", 46, "3.50", "2.00"}, // factor B at most 3.5
        {42, "-1", 43, "0.00", "1.00"},
        {43, "abc", 44, "1.00", "1.00"},   // text stores nothing
    };
    std::vector<std::string> vistos;
    corre({[&](qdlog d) {
        for (const caso &c : casos) {
            teclea(d, c.item, c.tecleado);
            vistos.push_back(texto(d, c.item) + "|" + texto(d, c.otro));
        }
        dlg_TerminaDlog(1);
    }});
    ASSERT_EQ(vistos.size(), std::size(casos));
    for (size_t k = 0; k < vistos.size(); k++)
        EXPECT_EQ(vistos[k], std::string(casos[k].mostrado) + "|" + casos[k].otro_mostrado) << casos[k].tecleado;
    EXPECT_TRUE(s_cajas.empty());   // the shares stayed at 100
    const std::vector<double> v = valores();
    EXPECT_DOUBLE_EQ(v[0], 30);
    EXPECT_DOUBLE_EQ(v[2], 50);
    EXPECT_DOUBLE_EQ(v[6], 3.5);
    EXPECT_DOUBLE_EQ(v[9], 100);
    double c1, c2;
    dgflecha_coeficientes(v.data(), &c1, &c2);
    EXPECT_DOUBLE_EQ(def_real_linea(DGFLECHA_LINEA_COEF_1), c1);
    EXPECT_DOUBLE_EQ(def_real_linea(DGFLECHA_LINEA_COEF_2), c2);
    EXPECT_DOUBLE_EQ(c2, 1.0 * (1 + 0) + 0.25 * (0 + 2));
}

// Cancel after edits leaves the values as they were.
TEST_F(DialogoFlechas, CancelarRestaura)
{
    const std::vector<double> antes = valores();
    EXPECT_EQ(corre({[](qdlog d) {
                  teclea(d, 39, "10");
                  teclea(d, 52, "3");
                  dlg_TerminaDlog(0);
              }}),
              0);
    EXPECT_EQ(valores(), antes);
    EXPECT_DOUBLE_EQ(def_real_linea(DGFLECHA_LINEA_COEF_1), 1.6);
}

// Shares read from the defaults that do not add up to 100: no formulas,
// and OK refused with "#845#" until they do; an unreadable item "#846#".
TEST_F(DialogoFlechas, ValidacionAlAceptar)
{
    def_asigna_real_linea(DGFLECHA_LINEA_VALORES + 2, 40);   // 50 + 20 + 40
    std::string f1;
    const int16_t r = corre({[&](qdlog d) {
                                 f1 = texto(d, DGFLECHA_FORMULA_1);
                                 dlg_TerminaDlog(1);
                             },
                             [](qdlog d) {
                                 dlg_SetTextoItem(d, dlg_GetItem(d, 50), "x");
                                 dlg_TerminaDlog(1);
                             },
                             [](qdlog d) {
                                 teclea(d, 41, "30");
                                 dlg_TerminaDlog(1);
                             }});
    EXPECT_EQ(r, 1);
    EXPECT_EQ(f1, "");
    ASSERT_EQ(s_cajas.size(), 2u);
    EXPECT_NE(s_cajas[0].find(msg_texto(TU_CATALOGO_UNIDIR, 845)), std::string::npos) << s_cajas[0];
    EXPECT_NE(s_cajas[1].find(msg_texto(TU_CATALOGO_UNIDIR, 846)), std::string::npos) << s_cajas[1];
    EXPECT_DOUBLE_EQ(valores()[2], 30);
}

// The shares check does not follow the global comparison precision: 100.001
// is not 100 whatever precision was left, before or after.
TEST_F(DialogoFlechas, PrecisionGlobalNoCambiaLaSuma)
{
    const double antes = prec_precision();
    for (double p : {0.01, 1e-6}) {
        SCOPED_TRACE(p);
        prec_pon_precision(p);
        def_asigna_real_linea(DGFLECHA_LINEA_VALORES + 2, 30.001);
        std::string f1;
        corre({[&](qdlog d) {
            f1 = texto(d, DGFLECHA_FORMULA_1);
            dlg_TerminaDlog(0);
        }});
        EXPECT_EQ(f1, "");
    }
    prec_pon_precision(antes);
}

// The help button: the first page accepted, from page 2002 back to the
// first, then next twice past page 2003; the dialog comes back with what
// was typed, and its cancel restores the values in force before.
TEST_F(DialogoFlechas, AyudaYCancelar)
{
    const std::vector<double> antes = valores();
    std::vector<int16_t> paginas;
    std::string tecleado;
    const int16_t r = corre({[&](qdlog d) {
                                 teclea(d, 39, "60");
                                 pulsa(d, DGFLECHA_AYUDA);
                             },
                             [&](qdlog d) {
                                 paginas.push_back(d->id);
                                 dlg_TerminaDlog(1);
                             },
                             [&](qdlog d) {
                                 paginas.push_back(d->id);
                                 dlg_TerminaDlog(1);
                             },
                             [&](qdlog d) {
                                 paginas.push_back(d->id);
                                 tecleado = texto(d, 39);
                                 dlg_TerminaDlog(0);
                             }},
                            {1, 0, 0});
    EXPECT_EQ(r, 0);
    EXPECT_EQ(paginas, (std::vector<int16_t>{HELPFLEC_DIALOGO, HELPFLEC_DIALOGO, DGFLECHA_DIALOGO}));
    ASSERT_EQ(s_cajas.size(), 3u);   // 2002, back; 2002, next; 2003, next
    EXPECT_NE(s_cajas[0].find(msg_texto(TU_CATALOGO_UNIDIR, 1197)), std::string::npos);
    EXPECT_NE(s_cajas[2].find(msg_texto(TU_CATALOGO_UNIDIR, 1198)), std::string::npos);
    EXPECT_EQ(tecleado, "60");
    EXPECT_EQ(valores(), antes);
}

}  // namespace
