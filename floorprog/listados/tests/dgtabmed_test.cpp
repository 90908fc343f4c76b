// The options dialog of the measurement listings on a job of three groups,
// run modally with scripted steps: the radios, check boxes and frame made at
// run time and laid out in cells; the group pop-ups keeping first <= last
// by moving the other bound; the range hidden on the last option; texts in
// place of pop-ups on a job without groups; accepted and cancelled; caller
// data outside the rules refused.
#include "dgtabmed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../dialog/tests/prueba_guion.h"
#include "../../tests/cajas_dialogo.h"
#include "bucledlg.h"
#include "obragrup.h"
#include "obranom.h"
#include "popupitm.h"
#include "prueba_grupos_obra.h"
#include "prueba_informes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_planta.h"
#include "recurgen.h"
#include "textuni.h"
#include "velkmsg.h"

namespace {

class OpcionesListado : public PruebaPlanta {
protected:
    pantalla_planta_t pantalla_;
    obra_t o;
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
        obra_crea(&o, CIERTO, CIERTO);
        for (uint16_t n : {1, 2, 1}) prueba_grupo_de_plantas(&o, n);
    }
    void TearDown() override
    {
        obra_libera(&o);
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        msg_selecciona_catalogo(NULL, -1);
        PruebaPlanta::TearDown();
    }
    template <class F> int16_t corre(std::vector<GuionPrueba::paso_t> pasos, F &&dialogo)
    {
        GuionPrueba guion;
        guion.instala(bucle_GetVentanaPrincipal());
        for (auto &p : pasos) guion.paso(p);
        const int16_t r = dialogo();
        guion.quita();
        return r;
    }
    // An entry of a group pop-up chosen, as the pop-up's change calls back.
    static GuionPrueba::paso_t elige(int16_t popup, int16_t entrada)
    {
        return [popup, entrada] {
            qdlog d = dlg_GetDlogPtr();
            pop_SetSeleccion(d, popup, entrada);
            qitem it = dlg_GetItem(d, popup);
            it->func(d, it, nullptr);
        };
    }
    static GuionPrueba::paso_t pulsa(int16_t id)
    {
        return [id] {
            qdlog d = dlg_GetDlogPtr();
            qitem it = dlg_GetItem(d, id);
            it->func(d, it, nullptr);
        };
    }
    static GuionPrueba::paso_t termina(int16_t r) { return [r] { dlg_TerminaDlog(r); }; }
    static GuionPrueba::paso_t mira(std::function<void(qdlog)> f) { return [f] { f(dlg_GetDlogPtr()); }; }
    static bool visible(qdlog d, int16_t id) { return dlg_ItemVisible(dlg_GetItem(d, id)) != 0; }

    const char *radios[3] = {"Por grupos", "Por plantas", "Total de la obra"};
    const char *cheques[2] = {"Con pilares", "Con vigas"};
};

// A first group chosen after the last moves the last to it; a last chosen
// before the first moves the first; accepted, the option, the switches and
// the range come back.
TEST_F(OpcionesListado, LosLimitesSeEmpujanYAceptadoDevuelveTodo)
{
    std::vector<std::pair<int, int>> rangos;
    auto rango = mira([&](qdlog) { rangos.push_back({dgtabmed_actual()->primerGrupo, dgtabmed_actual()->ultimoGrupo}); });
    uint16_t sel = 0, desde = 1, hasta = 2;
    int16_t valores[2] = {1, 0};
    const int16_t r = corre({rango, elige(DGTABMED_POPUP_PRIMERO, 3), rango, elige(DGTABMED_POPUP_ULTIMO, 0), rango,
                             elige(DGTABMED_POPUP_ULTIMO, 2), rango, pulsa(9), pulsa(12), pulsa(13), pulsa(13),
                             termina(1)},
                            [&] {
                                return dgtabmed_opciones_grupos(&o, "Medicion", radios, 3, CIERTO, &sel, cheques,
                                                                valores, 2, &desde, &hasta);
                            });
    EXPECT_EQ(r, 1);
    ASSERT_EQ(rangos.size(), 4u);
    EXPECT_EQ(rangos[0], (std::pair<int, int>{1, 2}));
    EXPECT_EQ(rangos[1], (std::pair<int, int>{3, 3})) << "first after last: the last moves";
    EXPECT_EQ(rangos[2], (std::pair<int, int>{0, 0})) << "last before first: the first moves";
    EXPECT_EQ(rangos[3], (std::pair<int, int>{0, 2}));
    EXPECT_EQ(sel, 1u);
    EXPECT_EQ(desde, 0u);
    EXPECT_EQ(hasta, 2u);
    EXPECT_EQ(valores[0], 0) << "check 12 toggled once";
    EXPECT_EQ(valores[1], 0) << "check 13 toggled twice";
    EXPECT_EQ(dgtabmed_actual(), nullptr);
}

// Cancelled after every kind of change: nothing of the caller's changes.
TEST_F(OpcionesListado, CanceladoNoCambiaNada)
{
    uint16_t sel = 2, desde = 1, hasta = 3;
    int16_t valores[2] = {1, 1};
    EXPECT_EQ(corre({elige(DGTABMED_POPUP_PRIMERO, 0), pulsa(8), pulsa(12), termina(0)},
                    [&] {
                        return dgtabmed_opciones_grupos(&o, "Medicion", radios, 3, CIERTO, &sel, cheques, valores, 2,
                                                        &desde, &hasta);
                    }),
              0);
    EXPECT_EQ(sel, 2u);
    EXPECT_EQ(desde, 1u);
    EXPECT_EQ(hasta, 3u);
    EXPECT_EQ(valores[0], 1);
    EXPECT_EQ(valores[1], 1);
}

// With hide on last, a dialog opened on the last option shows no range;
// another option shows it, the last again hides it.  The run-time items
// sit in cells: radios from row 1, column 4, the check box under them, the
// frame around the radios, the buttons under the range.
TEST_F(OpcionesListado, ElUltimoOcultaElRangoYLosElementosSeColocan)
{
    std::vector<std::string> vistos;
    auto rango = mira([&](qdlog d) {
        std::string v;
        for (int16_t id = 2; id <= 7; id++) v += visible(d, id) ? '1' : '0';
        vistos.push_back(v);
    });
    bool colocados = false;
    auto coloca = mira([&](qdlog d) {
        const dgtabmed_t *t = dgtabmed_actual();
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->primerRadio, 8);
        EXPECT_EQ(t->ultimoRadio, 10);
        EXPECT_EQ(t->marco, 11);
        EXPECT_EQ(t->primerChequeo, 12);
        EXPECT_EQ(t->ultimoChequeo, 12);
        int16_t f, c, alto, ancho;
        for (int16_t id = 8; id <= 10; id++) {
            res_RectACelda(dlg_GetItem(d, id), &f, &c, &alto, &ancho);
            EXPECT_EQ(f, id - 7) << id;
            EXPECT_EQ(c, 4) << id;
        }
        res_RectACelda(dlg_GetItem(d, 12), &f, &c, &alto, &ancho);
        EXPECT_EQ(f, 4);
        const rect16_t m = dlg_GetItem(d, 11)->ritem, r0 = dlg_GetItem(d, 8)->ritem, r2 = dlg_GetItem(d, 10)->ritem;
        EXPECT_LT(m.top, r0.top);
        EXPECT_GT(m.bottom, r2.bottom);
        EXPECT_LE(m.left, r0.left);
        EXPECT_GT(m.right, r0.right);
        EXPECT_GT(dlg_GetItem(d, DGTABMED_CANCELAR)->ritem.top, dlg_GetItem(d, DGTABMED_ROTULO_ULTIMO)->ritem.bottom);
        EXPECT_GE(dlg_GetItem(d, DGTABMED_ACEPTAR)->ritem.left, dlg_GetItem(d, DGTABMED_CANCELAR)->ritem.right);
        EXPECT_GT(dlg_GetItem(d, DGTABMED_POPUP_PRIMERO)->ritem.left,
                  dlg_GetItem(d, DGTABMED_ROTULO_PRIMERO)->ritem.right);
        colocados = true;
    });
    uint16_t sel = 2, desde = 0, hasta = 3;
    int16_t valor = 0;
    const char *uno[1] = {"Con pilares"};
    corre({coloca, rango, pulsa(8), rango, pulsa(10), rango, termina(0)}, [&] {
        return dgtabmed_opciones_grupos(&o, "Medicion", radios, 3, CIERTO, &sel, uno, &valor, 1, &desde, &hasta);
    });
    EXPECT_TRUE(colocados);
    EXPECT_EQ(vistos, (std::vector<std::string>{"000000", "111100", "000000"}));
}

// A job without groups: the foundation alone, texts in place of the
// pop-ups naming it.  Without check boxes the identifiers are both -1.
TEST_F(OpcionesListado, SinGruposTextosEnLugarDeDesplegables)
{
    obra_t solo;
    obra_crea(&solo, CIERTO, CIERTO);
    std::string vistos, texto;
    uint16_t sel = 0, desde = 0, hasta = 0;
    corre({mira([&](qdlog d) {
               for (int16_t id = 4; id <= 7; id++) vistos += visible(d, id) ? '1' : '0';
               texto = dlg_GetTextoItem(dlg_GetItem(d, DGTABMED_TEXTO_PRIMERO));
               EXPECT_EQ(dgtabmed_actual()->primerChequeo, -1);
               EXPECT_EQ(dgtabmed_actual()->ultimoChequeo, -1);
           }),
           termina(1)},
          [&] {
              return dgtabmed_opciones_grupos(&solo, NULL, radios, 2, FALSO, &sel, NULL, NULL, 0, &desde, &hasta);
          });
    EXPECT_EQ(vistos, "0011");
    char *cim = obra_nombre_cimentacion(&solo);
    EXPECT_EQ(texto, cim);
    cad_libera(cim);
    obra_libera(&solo);
}

// Caller data outside the rules: refused as cancelled, said, nothing changed.
TEST_F(OpcionesListado, DatosDelLlamadorFueraDeReglaSeRechazan)
{
    int16_t valores[2] = {1, 0};
    struct caso_t {
        const char *que;
        int16_t n;
        uint16_t sel, desde, hasta;
        bool textosChequeo, valoresChequeo;
        int16_t nChequeo;
    } casos[] = {
        {"un solo radio", 1, 0, 0, 1, false, false, 0},
        {"elegido fuera", 3, 3, 0, 1, false, false, 0},
        {"primero tras el ultimo", 3, 0, 2, 1, false, false, 0},
        {"ultimo fuera de la obra", 3, 0, 0, 4, false, false, 0},
        {"textos sin valores", 3, 0, 0, 1, true, false, 2},
        {"valores sin cuenta", 3, 0, 0, 1, true, true, 0},
    };
    for (const caso_t &c : casos) {
        uint16_t sel = c.sel, desde = c.desde, hasta = c.hasta;
        int16_t r = -1;
        const std::vector<std::string> cajas = prueba_informes([&] {
            r = dgtabmed_opciones_grupos(&o, "x", radios, c.n, FALSO, &sel, c.textosChequeo ? cheques : NULL,
                                         c.valoresChequeo ? valores : NULL, c.nChequeo, &desde, &hasta);
        });
        EXPECT_EQ(r, 0) << c.que;
        EXPECT_EQ(cajas.size() + cajas_mostradas.size(), 1u) << c.que;
        cajas_mostradas.clear();
        EXPECT_EQ(sel, c.sel) << c.que;
        EXPECT_EQ(desde, c.desde) << c.que;
        EXPECT_EQ(hasta, c.hasta) << c.que;
    }
    EXPECT_EQ(valores[0], 1);
}

}   // namespace
