// The option dialogs of the plan kinds driven on the headless screen:
// pop-ups chosen and boxes marked through the items' callbacks; the option
// files read back after an acceptance and unchanged after a cancel; the
// record dialogs' records changed only when accepted.
#include "dgopcion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "prueba_dialogo_planos.h"
#include "../../dialog/tests/prueba_guion.h"
#include "bucledlg.h"
#include "carpeta.h"
#include "defplano_opc.h"
#include "dlginfo.h"
#include "genusfon.h"
#include "popupitm.h"
#include "prueba_fuentes.h"
#include "prueba_pantalla_planta.h"
#include "prueba_unidad.h"
#include "recurgen.h"
#include "tplopc.h"
#include "velkconf.h"

namespace {

class OpcionesDePlanos : public PruebaDialogoPlanos {
protected:
    static bool ve(int16_t id) { return dlg_ItemVisible(I(id)); }
    void paso(std::function<void()> f) { guion.paso(std::move(f)); }
    static void elige(int16_t id, int16_t entrada)
    {
        pop_SetSeleccion(D(), id, entrada);
        I(id)->func(D(), I(id), nullptr);
    }
    static void pulsa(int16_t id)
    {
        dlg_MarcaItem(I(id), !dlg_ItemMarcado(I(id)));
        I(id)->func(D(), I(id), nullptr);
    }
    static void teclea(int16_t id, const char *t)
    {
        dlg_SetTextoItem(D(), I(id), t);
        I(id)->func(D(), I(id), nullptr);
    }
    void termina(int16_t r)
    {
        paso([=] {
            if (r == 1) GuionPrueba::clic_id(0);
            else dlg_TerminaDlog(0);
        });
    }
    std::string fichero(const char *n) { return UnidadPrueba::lee(unidad.en(std::string("usr/VELK/PLANOS/") + n)); }
};

// One dialog for both column files: the details show their own pop-ups and
// hide the schedule's, the schedule the reverse under its own title; each
// writes its file only when accepted.
TEST_F(OpcionesDePlanos, OpcionesDePilaresDeDespieceYDeCuadro)
{
    defplano_desppil_t d0 = {};
    defplano_lee_desppil(&d0);
    paso([&] {
        ASSERT_EQ(D()->id, DGCFPIL_DIALOGO);
        EXPECT_TRUE(ve(29) && ve(30) && ve(40) && ve(45) && ve(2));
        EXPECT_FALSE(ve(47) || ve(48));
        EXPECT_EQ(pop_GetSeleccion(D(), 31), d0.tam_6);
        elige(31, 4);
        elige(44, 0);
    });
    termina(1);
    EXPECT_EQ(dgcfpil_opciones(1), 1);
    defplano_desppil_t d = {};
    defplano_lee_desppil(&d);
    EXPECT_EQ(d.tam_6, 4);
    EXPECT_EQ(d.grosor_9, 0);
    EXPECT_EQ(d.grosor_1, d0.grosor_1);

    std::string titulo;
    paso([&] {
        ASSERT_EQ(D()->id, DGCFPIL_DIALOGO);
        titulo = D()->titulo != nullptr ? D()->titulo : "";
        EXPECT_FALSE(ve(29) || ve(30) || ve(40) || ve(2));
        EXPECT_TRUE(ve(47) && ve(48) && ve(31));
        elige(48, 3);
        elige(31, 1);
    });
    termina(1);
    EXPECT_EQ(dgcfpil_opciones(0), 1);
    EXPECT_EQ(titulo, "Opciones del cuadro de pilares");
    defplano_cuadpil_t c = {};
    defplano_lee_cuadpil(&c);
    EXPECT_EQ(c.grosor_5, 3);
    EXPECT_EQ(c.tam_5, 1);
    const std::string antes = fichero("CUADPIL.PLT");
    paso([&] { elige(48, 0); });
    termina(0);
    EXPECT_EQ(dgcfpil_opciones(0), 0);
    EXPECT_EQ(fichero("CUADPIL.PLT"), antes);
}

// The foundation loads: the units' size shows only with the units; a
// cancel writes nothing and the next opening shows the file's values.
TEST_F(OpcionesDePlanos, OpcionesDeCargasEnCimentacion)
{
    defplano_cargcim_t o0 = {};
    defplano_lee_cargcim(&o0);
    paso([&] {
        ASSERT_EQ(D()->id, DOPCARGA_DIALOGO);
        if (dlg_ItemMarcado(I(DOPCARGA_UNIDADES))) pulsa(DOPCARGA_UNIDADES);
        EXPECT_FALSE(ve(11) || ve(DOPCARGA_UNIDADES_TAM));
        pulsa(DOPCARGA_UNIDADES);
        EXPECT_TRUE(ve(11) && ve(DOPCARGA_UNIDADES_TAM));
        elige(DOPCARGA_UNIDADES_TAM, 4);
        elige(21, 0);
    });
    termina(1);
    EXPECT_EQ(dopcarga_opciones(), 1);
    defplano_cargcim_t o = {};
    defplano_lee_cargcim(&o);
    EXPECT_EQ(o.con_unidades_y_signos, 1);
    EXPECT_EQ(o.unidades_y_signos_tam, 4);
    EXPECT_EQ(o.tam_5, 0);
    EXPECT_EQ(o.tam_1, o0.tam_1);
    const std::string antes = fichero("CARGCIM.PLT");
    paso([&] { elige(3, 0); });
    termina(0);
    EXPECT_EQ(dopcarga_opciones(), 0);
    EXPECT_EQ(fichero("CARGCIM.PLT"), antes);
    int16_t visto = -1;
    paso([&] { visto = pop_GetSeleccion(D(), 3); });
    termina(0);
    dopcarga_opciones();
    EXPECT_EQ(visto, o.tam_1);
}

// The base plates of a plan: a divisor out of range or not whole is not
// stored; a cancel after typing 75 keeps the old one; accepted, the record
// holds the divisor and the marks.  The frames' six pop-ups likewise.
TEST_F(OpcionesDePlanos, PlacasDeAnclajeYPorticos)
{
    placas_anclaje_t p = {1, 20, 0, 0};
    std::vector<std::string> vistos;
    paso([&] {
        ASSERT_EQ(D()->id, DGESCPLC_DIALOGO);
        vistos.push_back(dlg_GetTextoItem(I(DGESCPLC_ESCALA)));
        teclea(DGESCPLC_ESCALA, "75");
    });
    termina(0);
    EXPECT_EQ(dgescplc_opciones(&p), 0);
    EXPECT_EQ(p.divEscalaPlacas, 20);
    for (const char *malo : {"600", "0", "7.5", "x"}) {
        paso([=, &vistos] {
            teclea(DGESCPLC_ESCALA, malo);
            vistos.push_back(dlg_GetTextoItem(I(DGESCPLC_ESCALA)));
        });
    }
    paso([&] {
        teclea(DGESCPLC_ESCALA, "75");
        pulsa(DGESCPLC_DETALLE_3D);
        pulsa(DGESCPLC_PERNOS);
    });
    termina(1);
    EXPECT_EQ(dgescplc_opciones(&p), 1);
    EXPECT_EQ(vistos, (std::vector<std::string>{"20", "20", "20", "20", "20"}));
    EXPECT_EQ(p.divEscalaPlacas, 75);
    EXPECT_EQ(p.con_detalle_3d_placa, 1);
    EXPECT_EQ(p.con_dibujo_anclaje_perno, 1);
    EXPECT_EQ(p.con_placas_anclaje, 1);

    defplano_porticos_t f = {1, 1, 1, 1, 1, 1};
    paso([&] {
        ASSERT_EQ(D()->id, DGOPDIB_DIALOGO);
        for (int16_t id = 8; id <= 13; id++) elige(id, (int16_t)(id - 8 < 5 ? id - 8 : 4));
    });
    termina(1);
    EXPECT_EQ(dgopdib_opciones(&f), 1);
    EXPECT_EQ(f.grosor_1, 0);
    EXPECT_EQ(f.tam_1, 1);
    EXPECT_EQ(f.grosor_2, 2);
    EXPECT_EQ(f.tam_2, 3);
    EXPECT_EQ(f.tam_3, 4);
    EXPECT_EQ(f.grosor_3, 4);
    paso([&] { elige(8, 3); });
    termina(0);
    EXPECT_EQ(dgopdib_opciones(&f), 0);
    EXPECT_EQ(f.grosor_1, 0);
}

// The stairs: a clear box hides its label and pop-ups; clearing the four
// reinforcement layers hides what they share and marking one shows it;
// the section's divisor keeps 0 to 2000; accepted, ESCALERA.PLT holds the
// choices and no position labels.
TEST_F(OpcionesDePlanos, OpcionesDeEscaleras)
{
    paso([&] {
        ASSERT_EQ(D()->id, DLGESCA_DIALOGO);
        EXPECT_EQ(car_GetLengueta(I(DLGESCA_PESTANYAS)), 0);
        EXPECT_TRUE(ve(2) && !ve(31));
        if (!dlg_ItemMarcado(I(2))) pulsa(2);
        EXPECT_TRUE(ve(3) && ve(4));
        pulsa(2);
        EXPECT_FALSE(ve(3) || ve(4));
        pulsa(2);
        elige(4, 3);
        teclea(DLGESCA_DIVISOR, "3000");
        teclea(DLGESCA_DIVISOR, "40");
        car_SetLengueta(D(), I(DLGESCA_PESTANYAS), 1);
        car_Dibuja(D(), I(DLGESCA_PESTANYAS));
        EXPECT_FALSE(ve(2));
        EXPECT_TRUE(ve(31));
        for (int16_t id = 31; id <= 34; id++)
            if (dlg_ItemMarcado(I(id))) pulsa(id);
        for (int16_t id = 35; id <= 52; id++) EXPECT_FALSE(ve(id)) << id;
        pulsa(32);
        EXPECT_TRUE(ve(37) && ve(38));
    });
    termina(1);
    EXPECT_EQ(dlgesca_opciones(), 1);
    defplano_escaleras_t o = {};
    defplano_lee_escaleras(&o);
    EXPECT_EQ(o.con_contorno, 1);
    EXPECT_EQ(o.contorno_grosor, 3);
    EXPECT_EQ(o.divEscala_seccion, 40);
    EXPECT_EQ(o.con_arm_trans_inf, 1);
    EXPECT_EQ(o.con_arm_long_inf + o.con_arm_long_sup + o.con_arm_trans_sup, 0);
    EXPECT_NE(fichero("ESCALERA.PLT").find("sin_posicion"), std::string::npos) << fichero("ESCALERA.PLT");
    const std::string antes = fichero("ESCALERA.PLT");
    paso([&] { pulsa(2); });
    termina(0);
    EXPECT_EQ(dlgesca_opciones(), 0);
    EXPECT_EQ(fichero("ESCALERA.PLT"), antes);
}

}   // namespace
