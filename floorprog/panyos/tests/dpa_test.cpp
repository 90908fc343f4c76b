// Tests of the panel data dialogs: the values their items clamp, what an
// accepted dialog gives the panel, and the dialogs' resources.
#include "dpa.h"

#include "mpa.h"
#include "progvar.h"

#include <string>
#include <tuple>

#include "bibpanyo.h"
#include "bidir.h"
#include "bucledlg.h"
#include "caseton.h"
#include "dlgcaset.h"
#include "dialogos.h"
#include "pafich.h"
#include "prueba_panyos_obra.h"
#include "prueba_pantalla_planta.h"
#include "recurgen.h"

namespace {

class DatosPanyo : public PanyosObra {};

TEST_F(DatosPanyo, LosValoresSeAcotan)
{
    const int32_t minimo = dpa_canto_minimo_losa(FALSO);
    ASSERT_GT(minimo, 0);
    struct {
        int32_t canto, canto_esperado, desnivel, desnivel_esperado;
        double coef, coef_esperado;
    } casos[] = {
        {600, 500, -1500, -999, 1.5, 1.0},
        {1, minimo, 1500, 999, -0.2, 0.0},
        {30, 30, -20, -20, 0.35, 0.35},
        {500, 500, 999, 999, 1.0, 1.0},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(dpa_acota_canto(c.canto, minimo), c.canto_esperado) << c.canto;
        EXPECT_EQ(dpa_acota_desnivel(c.desnivel), c.desnivel_esperado) << c.desnivel;
        EXPECT_DOUBLE_EQ(dpa_acota_coeficiente(c.coef), c.coef_esperado) << c.coef;
    }
}

TEST_F(DatosPanyo, UnaLosaAceptadaTomaLosValoresAcotados)
{
    const dpa_losa_t v = {600, -1500, 1.5, 0, 0, FALSO};
    dpa_acepta_losa(abajo, &v, pl_);
    EXPECT_EQ(abajo->alto, 500);
    EXPECT_EQ(abajo->desnivel, -999);
    EXPECT_EQ(abajo->coefEmpotramiento, 100);
    int calcular = 0, armar = 0;
    pa_lo_estado(&calcular, &armar, abajo);
    EXPECT_TRUE(calcular && armar);
    EXPECT_TRUE(pl_hayCambios(pl_));
}

// A new depth drops a base reinforcement of the user's that the tables no
// longer offer (the panel goes back to the tables' mesh, and the base
// reinforcement dialog is offered again) and keeps one they still offer; a
// panel without its own mesh stays without one.
TEST_F(DatosPanyo, UnCantoNuevoQuitaLaArmaduraBaseQueYaNoVale)
{
    datosRes_t &r = vdefObra.datosRes;
    tabla_armado_t *guardadas[2] = {r.tablaLosasSup, r.tablaLosasInf};
    r.tablaLosasSup = prueba_tabla_armado(TABLA_LOSAS, 'S', {{1, 400, 0.1, 0.5}});
    r.tablaLosasInf = prueba_tabla_armado(TABLA_LOSAS, 'I', {{1, 150, 0.1, 0.5}, {1, 300, 0.1, 0.25}});
    armbasbi_libera_listas();
    const int16_t fi[4] = {1, 1, 1, 1}, cada[4] = {400, 400, 150, 300};
    struct {
        const char *nombre;
        bool propia;
        uint16_t canto;
        bool queda;
    } casos[] = {
        {"a 20 cm la malla de 30 cm sigue en tabla", true, 20, true},
        {"a 30 cm la tabla ya no da la malla de 30 cm", true, 30, false},
        {"sin malla propia", false, 30, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        abajo->alto = 25;
        if (abajo->datos_tipo_panyo == NULL) abajo->datos_tipo_panyo = pa_crea_arm_base();
        armbasbi_inicia(pabi_datos_losa(abajo));
        if (c.propia) pabi_asigna_arm_base_fi_cada(abajo, fi, cada);
        // a mesh the tables no longer offer reopens the base reinforcement
        // dialog for the new depth; cancelled, the tables' mesh stays
        int16_t abierto = -1;
        con_dialogo({[&] {
                         abierto = dlg_GetDlogPtr() != nullptr ? dlg_GetDlogPtr()->id : -1;
                         dlg_TerminaDlog(0);
                     }},
                    [&] {
                        dpa_cambia_canto(abajo, c.canto, FALSO, pl_);
                        return 0;
                    });
        EXPECT_EQ(abierto, c.queda || !c.propia ? -1 : 271);
        EXPECT_EQ(abajo->alto, c.canto);
        const arm_base_t *arm = pabi_datos_losa(abajo);
        ASSERT_NE(arm, nullptr);
        EXPECT_EQ(armbasbi_definida(arm) != FALSO, c.queda);
        if (c.queda) {
            for (int k = 0; k < 4; k++) EXPECT_EQ(arm->cada[k], cada[k]) << k;
        }
        int calcular = 0, armar = 0;
        pa_lo_estado(&calcular, &armar, abajo);
        EXPECT_TRUE(calcular && armar);
    }
    armbasbi_libera_listas();
    tablosas_libera_losas(r.tablaLosasSup);
    tablosas_libera_losas(r.tablaLosasInf);
    r.tablaLosasSup = guardadas[0], r.tablaLosasInf = guardadas[1];
}

// Soil values outside their ranges leave the old ones.
TEST_F(DatosPanyo, ElTerrenoFueraDeRangoNoSeGuarda)
{
    abajo->tipo_panyo = PANYO_LOSA_CIMENTACION;
    pa_asigna_terreno(5000, 20, abajo);
    const dpa_losa_t fuera = {30, 0, 0.5, 300, 5e6, CIERTO};
    dpa_acepta_losa(abajo, &fuera, pl_);
    double tension = 0;
    EXPECT_DOUBLE_EQ(pa_balasto(abajo, &tension), 5000);
    EXPECT_DOUBLE_EQ(tension, 20);
    const dpa_losa_t dentro = {30, 0, 0.5, 15, 8000, CIERTO};
    dpa_acepta_losa(abajo, &dentro, pl_);
    EXPECT_DOUBLE_EQ(pa_balasto(abajo, &tension), 8000);
    EXPECT_DOUBLE_EQ(tension, 15);
}

TEST_F(DatosPanyo, ReticularTomaDesnivelYCoeficiente)
{
    arriba->tipo_panyo = PANYO_RETICULAR;
    const dpa_reticular_t v = {-1500, 0.4, 0};
    dpa_acepta_reticular(arriba, &v, pl_);
    EXPECT_EQ(arriba->desnivel, -999);
    EXPECT_EQ(arriba->coefEmpotramiento, 40);
    EXPECT_TRUE(pl_hayCambios(pl_));
}

// Every item the dialogs fill or read is in the resource.
TEST_F(DatosPanyo, LosDialogosTienenSusElementos)
{
    const struct {
        int16_t numero, ultimo;
    } dialogos[] = {{270, 27}, {273, 26}, {10, 43}};
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    res_InicRecursos(UNI_RECURSOS_UNIDIR, 1);
    for (const auto &d : dialogos) {
        qdlog dlg = res_LeeDialogo(UNI_RECURSOS_UNIDIR, d.numero, -2);
        ASSERT_NE(dlg, nullptr) << d.numero;
        for (int16_t i = 0; i <= d.ultimo; i++) EXPECT_NE(dlg_GetItem(dlg, i), nullptr) << d.numero << " " << i;
        dlg_LiberaDlog(dlg);
    }
    res_CierraRecursos();
    pantalla_planta_cierra(&pantalla);
}

}   // namespace

// The dome button of the waffle dialog: another dome of the library chosen
// and the dialog accepted gives it to the waffle (name, depth, grid, ribs);
// the dialog cancelled after the choice leaves the panel as it was.
class BotonCaseton : public PanyosObra {
protected:
    void SetUp() override
    {
        PanyosObra::SetUp();
        for (auto [nombre, entreeje, canto] : {std::tuple{"C1", 0.80, 0.30}, {"C2", 0.70, 0.25}}) {
            caseton_t *c = cas_crea();
            dcas_valores_por_defecto(c);
            cas_asigna_nombre(nombre, c);
            cas_asigna_igual_xy(1, c);
            cas_asigna_entreeje(entreeje, 'X', c);
            cas_asigna_entreeje(entreeje, 'Y', c);
            cas_asigna_canto(canto, c);
            double macizo = 0, minimo = 0;   // weight and volume within what the geometry allows
            cas_pesos(c, &macizo, &minimo);
            cas_asigna_peso_propio((macizo + minimo) / 2, c);
            cas_asigna_volumen((macizo + minimo) / 2 / 2.5, c);
            ASSERT_TRUE(cas_graba_fichero(c, nombre, CIERTO));
            ASSERT_TRUE(cas_graba_fichero(c, nombre, FALSO));
            cas_libera(c);
        }
        arriba->tipo_panyo = PANYO_RETICULAR;
        snprintf(arriba->nombre_forjado, sizeof arriba->nombre_forjado, "%s", "C1");
        arriba->alto = 30;
        arriba->reticula[0] = arriba->reticula[1] = 800;
    }
    // The dialog of the upper panel: the dome button, C2 picked in the
    // library, then the dialog ended with fin.
    int16_t elige_c2(int16_t fin)
    {
        static int16_t s_fin;
        s_fin = fin;
        return (int16_t)con_dialogo(
            {[] { GuionPrueba::clic_id(5); },
             [] {
                 for (int16_t i = 0; i < bib_numero(); i++)
                     if (std::string(bib_nombre(i)) == "C2") bib_selecciona(i);
             },
             [] { dlg_TerminaDlog(1); }, [] { dlg_TerminaDlog(s_fin); }},
            [this] { return dpa_datos_reticular(arriba, pl_panyos(pl_), 3, pl_); });
    }
};

TEST_F(BotonCaseton, OtroCasetonDeLaBiblioteca)
{
    EXPECT_EQ(elige_c2(0), 0);
    EXPECT_STREQ(arriba->nombre_forjado, "C1");
    EXPECT_EQ(arriba->reticula[0], 800);
    EXPECT_EQ(elige_c2(1), 1);
    EXPECT_STREQ(arriba->nombre_forjado, "C2");
    EXPECT_EQ(arriba->alto, 25);
    EXPECT_EQ(arriba->reticula[0], 700);
    EXPECT_EQ(arriba->reticula[1], 700);
    EXPECT_TRUE(pl_hayCambios(pl_));
}

// A waffle laid with a dome loaded as the defaults holds what the floor
// reader takes from that dome (grid, ribs, depth and the dome's code): read
// back, the panel is neither rebuilt nor changed.
TEST_F(BotonCaseton, UnReticularPuestoSeLeeComoSeGrabo)
{
    ASSERT_TRUE(dpa_carga_caseton("C2", pl_));
    mpa_defectos_t *d = mpa_defectos();
    const int16_t entrada = d->tipo_entrada;
    d->tipo_entrada = MPA_ENTRADA_RETICULAR;
    panyo_t *pa = abajo;
    const punto_t p = {4.5, 1.2};
    const BOOL puesto = mpa_asigna_datos_actuales(&pa, 0.0, &p, pl_);
    d->tipo_entrada = entrada;
    ASSERT_TRUE(puesto);
    ASSERT_TRUE(pa_reticular(pa));
    EXPECT_STREQ(pa->nombre_forjado, "C2");
    const uint16_t alto = pa->alto, reticula[2] = {pa->reticula[0], pa->reticula[1]},
                   nervios[2] = {pa->nervios[0], pa->nervios[1]};
    const uint8_t codigo = pa->mins[2];
    caseton_t *c2 = cas_lee_fichero("C2", NULL, FALSO);
    ASSERT_NE(c2, nullptr);
    EXPECT_EQ(codigo, cas_num_piezas(c2));
    cas_libera(c2);
    for (const int modo : {(int)PUNIDIR, 0}) {
        SCOPED_TRACE(modo);
        const int16_t antes = progEje;
        progEje = (int16_t)modo;
        pl_asigna_hayCambios(pl_, 0);
        lista_t *rehacer = l_crear();
        pa_comprueba_lectura(pa, pl_, rehacer);
        progEje = antes;
        EXPECT_EQ(l_longitud(rehacer), 0);
        l_destruir(rehacer);
        EXPECT_FALSE(pl_hayCambios(pl_));
        EXPECT_EQ(pa->alto, alto);
        EXPECT_EQ(pa->reticula[0], reticula[0]);
        EXPECT_EQ(pa->reticula[1], reticula[1]);
        EXPECT_EQ(pa->nervios[0], nervios[0]);
        EXPECT_EQ(pa->nervios[1], nervios[1]);
        EXPECT_EQ(pa->mins[2], codigo);
    }
}
