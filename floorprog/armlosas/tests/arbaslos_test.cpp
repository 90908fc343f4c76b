// Tests of the base reinforcement of two-way panels on the panel editing's
// test job (prueba_panyos_obra.h: the solid slabs "abajo" and "arriba"),
// with small slab tables: top 400 mm of diameter 1 for 0.10 to 0.50 m,
// bottom 150 mm for 0.10 to 0.50 m and 300 mm for 0.10 to 0.25 m.  The
// check against the table of a depth, writing into a panel, matching, the
// assignment command with its dialog (scripted) and its undo step, and the
// typed panel numbers.
#include "arbaslos.h"
#include "ope.h"

#include "fila.h"
#include "listaitm.h"
#include "plat_caja.h"
#include "sonido.h"
#include "tabrec.h"
#include "../../panyos/tests/prueba_panyos_obra.h"

namespace {

class ArmadoBase : public PanyosObra {
protected:
    tabla_armado_t *guardadas_[2] = {nullptr, nullptr};
    void SetUp() override
    {
        PanyosObra::SetUp();
        abl_reinicia();
        datosRes_t &r = vdefObra.datosRes;
        guardadas_[0] = r.tablaLosasSup, guardadas_[1] = r.tablaLosasInf;
        r.tablaLosasSup = prueba_tabla_armado(TABLA_LOSAS, 'S', {{1, 400, 0.1, 0.5}});
        r.tablaLosasInf = prueba_tabla_armado(TABLA_LOSAS, 'I', {{1, 150, 0.1, 0.5}, {1, 300, 0.1, 0.25}});
        armbasbi_libera_listas();
        for (panyo_t *pa : {abajo, arriba}) {
            if (pa->datos_tipo_panyo == NULL) pa->datos_tipo_panyo = pa_crea_arm_base();
            armbasbi_inicia(pabi_datos_losa(pa));
            pa_lo_desmarca(pa);
        }
        abajo->alto = 25;
        arriba->alto = 30;
    }
    void TearDown() override
    {
        abl_reinicia();
        armbasbi_libera_listas();
        datosRes_t &r = vdefObra.datosRes;
        tablosas_libera_losas(r.tablaLosasSup);
        tablosas_libera_losas(r.tablaLosasInf);
        r.tablaLosasSup = guardadas_[0], r.tablaLosasInf = guardadas_[1];
        PanyosObra::TearDown();
    }
    static arm_base_t valor(int16_t inferior)
    {
        arm_base_t a;
        for (int k = 0; k < 4; k++) {
            a.fi[k] = 1;
            a.cada[k] = k < 2 ? 400 : inferior;
        }
        return a;
    }
    static int pitido(int tipo)
    {
        sonido_pitido(tipo);
        return plat_ultimo_pitido();
    }
    // The row of the running dialog's table with that spacing into layers
    // 2 and 3 (its buttons pressed), then the dialog ended with fin.
    static GuionPrueba::paso_t elige_inferior(int16_t cada, int16_t fin, int *abiertos)
    {
        return [cada, fin, abiertos] {
            qdlog dlg = dlg_GetDlogPtr();
            if (dlg == nullptr) return;
            (*abiertos)++;
            qitem lista = dlg_GetItem(dlg, 12);
            // the row whose text in layer item 2k+1 shows the spacing, into layers k and k+1
            auto elige = [&](int k, int16_t mm) {
                const std::string buscado = "c/" + std::to_string(mm / 10);
                for (int16_t lin = 0; lin < li_GetNumLineas(lista); lin++) {
                    dlg_PonCeldaActualLista(lista, (uint16_t)lin, 0);
                    lista->func(dlg, lista, nullptr);
                    qitem b = dlg_GetItem(dlg, (int16_t)(8 + k)), b2 = dlg_GetItem(dlg, (int16_t)(9 + k));
                    if (!dlg_ItemVisible(b)) continue;
                    b->func(dlg, b, nullptr);
                    const char *t = dlg_GetTextoItem(dlg_GetItem(dlg, (int16_t)(2 * k + 1)));
                    if (t == nullptr || std::string(t).find(buscado) == std::string::npos) continue;
                    b2->func(dlg, b2, nullptr);
                    return;
                }
            };
            if (cada != 0) {
                elige(0, 400);
                elige(2, cada);
            }
            dlg_TerminaDlog(fin);
        };
    }
};

// The check looks at every applied layer against the table of the depth;
// a layer not applied is not looked at.
TEST_F(ArmadoBase, ValorValidoParaLaTablaDelCanto)
{
    const int16_t todas[4] = {1, 1, 1, 1}, sinInferiores[4] = {1, 1, 0, 0}, ninguna[4] = {0, 0, 0, 0};
    struct {
        int16_t inferior, canto;
        const int16_t *aplicar;
        int32_t tipo;
        bool valido;
    } casos[] = {
        {150, 25, todas, PANYO_LOSA, true},        {300, 25, todas, PANYO_LOSA, true},
        {300, 30, todas, PANYO_LOSA, false},       {300, 30, sinInferiores, PANYO_LOSA, true},
        {200, 25, todas, PANYO_LOSA, false},       {200, 25, ninguna, PANYO_LOSA, true},
        {150, 60, todas, PANYO_LOSA, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::to_string(c.inferior) + " a " + std::to_string(c.canto));
        const arm_base_t a = valor(c.inferior);
        EXPECT_EQ(abl_armado_base_valido(c.tipo, c.canto, &a, c.aplicar, FALSO) != FALSO, c.valido);
    }
    arm_base_t a = valor(150);
    a.fi[1] = 2;   // the top diameter of the table is 1
    EXPECT_FALSE(abl_armado_base_valido(PANYO_LOSA, 25, &a, todas, FALSO));
}

// Writing copies the applied layers; the layers left undefined take the
// panel's default; with no layer applied only the undefined ones change, and
// every panel matches.
TEST_F(ArmadoBase, EscrituraEnUnPanyoYCoincidencia)
{
    arm_base_t defecto;
    armbasbi_por_defecto(abajo, &defecto);
    const arm_base_t a = valor(300);
    abl_pon_armado_base(&a);
    int16_t *aplicar = abl_aplicar();
    aplicar[0] = aplicar[1] = 0;   // bottom layers only
    abl_asigna_armado_base_panyo(abajo, FALSO, pl_);
    const arm_base_t *g = pabi_datos_losa(abajo);
    for (int k = 0; k < 4; k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(g->cada[k], k < 2 ? defecto.cada[k] : 300);
        EXPECT_EQ(g->fi[k], k < 2 ? defecto.fi[k] : 1);
    }
    EXPECT_TRUE(abl_panyo_coincide(abajo));
    EXPECT_FALSE(abl_panyo_coincide(arriba) && defecto.cada[2] != 300);

    for (int k = 0; k < 4; k++) aplicar[k] = 0;
    armbasbi_inicia(pabi_datos_losa(arriba));
    EXPECT_TRUE(abl_panyo_coincide(arriba));
    EXPECT_TRUE(abl_panyo_coincide(abajo));
    abl_asigna_armado_base_panyo(arriba, FALSO, pl_);
    armbasbi_por_defecto(arriba, &defecto);
    for (int k = 0; k < 4; k++) EXPECT_EQ(pabi_datos_losa(arriba)->cada[k], defecto.cada[k]) << k;
}

// A click on the 25 cm slab opens the dialog; the 400 mm top and 300 mm bottom rows chosen
// and accepted is written into the slab inside the step "#22#", which
// undoes it.  A click on the 30 cm slab asks again (300 mm is not in its
// table); with 150 mm it is assigned without asking.
TEST_F(ArmadoBase, AsignacionConDialogoYSinElYSuDeshacer)
{
    planta_uni_t *antes = pl_copia(ope_GrupoActual);
    int abiertos = 0;
    con_dialogo({elige_inferior(300, 1, &abiertos)}, [&] {
        abl_asigna_a_panyo(panyo_en(4, 1), 2, ope_GrupoActual);
        return 0;
    });
    EXPECT_EQ(abiertos, 1);
    EXPECT_EQ(abl_canto_referencia(), 25);
    panyo_t *pa = panyo_en(4, 1);
    EXPECT_EQ(pabi_datos_losa(pa)->cada[2], 300);
    EXPECT_EQ(pabi_datos_losa(pa)->cada[3], 300);
    int calcular = 0, armar = 0;
    pa_lo_estado(&calcular, &armar, pa);
    EXPECT_TRUE(armar);
    ASSERT_TRUE(unre_posible_UNDO());
    EXPECT_EQ(unre_texto_UNDO(), texto("#22#"));
    planta_uni_t *despues = pl_copia(ope_GrupoActual);
    deshaz_y_rehaz(antes, despues);

    abiertos = 0;
    con_dialogo({elige_inferior(150, 1, &abiertos)}, [&] {
        abl_asigna_a_panyo(panyo_en(4, 4), 3, ope_GrupoActual);
        return 0;
    });
    EXPECT_EQ(abiertos, 1);   // 300 mm is no row of the 30 cm table
    EXPECT_EQ(pabi_datos_losa(panyo_en(4, 4))->cada[2], 150);
    EXPECT_EQ(abl_canto_referencia(), 30);

    abiertos = 0;
    con_dialogo({elige_inferior(0, 0, &abiertos)}, [&] {
        abl_asigna_a_panyo(panyo_en(4, 1), 2, ope_GrupoActual);
        return 0;
    });
    EXPECT_EQ(abiertos, 0);   // 150 mm is a row of the 25 cm table too
    EXPECT_EQ(pabi_datos_losa(panyo_en(4, 1))->cada[2], 150);
}

// Cancelling leaves the panel as it was and the command without a value;
// a slab on ground after a solid slab of the same depth asks again.
TEST_F(ArmadoBase, CancelarYLosaDeCimentacion)
{
    int abiertos = 0;
    con_dialogo({elige_inferior(300, 0, &abiertos)}, [&] {
        abl_asigna_a_panyo(panyo_en(4, 1), 2, ope_GrupoActual);
        return 0;
    });
    EXPECT_EQ(abiertos, 1);
    EXPECT_FALSE(armbasbi_definida(pabi_datos_losa(panyo_en(4, 1))));
    EXPECT_EQ(abl_canto_referencia(), 0);
    EXPECT_FALSE(unre_posible_UNDO());

    con_dialogo({elige_inferior(150, 1, &abiertos)}, [&] {
        abl_asigna_a_panyo(panyo_en(4, 1), 2, ope_GrupoActual);
        return 0;
    });
    EXPECT_EQ(abiertos, 2);
    panyo_en(4, 4)->alto = 25;
    panyo_en(4, 4)->tipo_panyo = PANYO_LOSA_CIMENTACION;
    con_dialogo({elige_inferior(0, 0, &abiertos)}, [&] {
        abl_asigna_a_panyo(panyo_en(4, 4), 3, ope_GrupoActual);
        return 0;
    });
    EXPECT_EQ(abiertos, 3);   // the ground flag differs
    panyo_en(4, 4)->tipo_panyo = PANYO_LOSA;
}

// Ending the command leaves the floor mode to start its next operation
// afresh and the command without a reference.
TEST_F(ArmadoBase, TerminarLaOrdenDejaEmpezarOtraDeNuevo)
{
    int abiertos = 0;
    con_dialogo({elige_inferior(150, 1, &abiertos)}, [&] {
        abl_asigna_a_panyo(panyo_en(4, 1), 2, ope_GrupoActual);
        return 0;
    });
    ASSERT_EQ(abl_canto_referencia(), 25);
    ope_nueva_operacion = 0;
    abl_termina_orden(ope_GrupoActual);
    EXPECT_EQ(ope_nueva_operacion, 1);
    EXPECT_EQ(abl_canto_referencia(), 0);
    EXPECT_EQ(abl_panyo_marcado(), nullptr);
}

// A typed number picks the panel at that place; 0 and numbers past the
// panel count beep and change nothing; a one-way panel beeps too.
TEST_F(ArmadoBase, NumerosTecleadosYPanyosQueNoSonBidireccionales)
{
    const int n = l_longitud(pl_panyos(ope_GrupoActual));
    for (double m : {0.0, n + 1.0, -3.0}) {
        SCOPED_TRACE(m);
        pitido(SONIDO_DEFECTO);
        abl_magnitud_panyo(m, ope_GrupoActual);
        EXPECT_EQ(plat_ultimo_pitido(), pitido(SONIDO_INFORMACION));
        pitido(SONIDO_DEFECTO);
    }
    EXPECT_FALSE(unre_posible_UNDO());
    pitido(SONIDO_DEFECTO);
    abl_asigna_a_panyo(panyo_en(1, 1), 1, ope_GrupoActual);
    EXPECT_EQ(plat_ultimo_pitido(), pitido(SONIDO_INFORMACION));
    EXPECT_FALSE(unre_posible_UNDO());
}

}  // namespace
