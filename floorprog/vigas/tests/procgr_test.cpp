// Tests of edits over a range of groups and of the undo provider, on the
// test job (groups 0 to 2): the copies an edit keeps, restoring every group
// after a failure or an undo, switching groups in a test run, and the wall
// undo records swapped both ways and merged between two edits in a row.
#include "procgr.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <vector>

#include "cargas.h"
#include "datosobr.h"
#include "fichplan.h"
#include "leeplant.h"
#include "murobra.h"
#include "obra.h"
#include "ope.h"
#include "opciones.h"
#include "plantesp.h"
#include "planta.h"
#include "plat_unidad.h"
#include "progvar.h"
#include "prueba_floorprog.h"
#include "prueba_floorprog_obra.h"
#include "prueba_obra.h"
#include "prueba_trabex.h"
#include "textuni.h"
#include "undoredo.h"
#include "uni.h"
#include "unrece.h"
#include "vdefobra.h"
#include "velkdir.h"
#include "velkmsg.h"

namespace {

const char *const OBRA = "\\USR\\VELK\\Q8W\\DATOS\\PRUEBA.Q8E";

std::vector<uint16_t> s_grabados;
void paso(int p, uint16_t ngr)
{
    if (p == FPL_PASO_RENOMBRADO) s_grabados.push_back(ngr);
}

class ProcGrupos : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        ASSERT_TRUE(prueba_fp_unidad_con_obra(unidad.en(""), OBRA));
        uni_reinicia();
        ope_reinicia();
        procgr_reinicia();
        prueba_fp_reinicia();
        ASSERT_TRUE(uni_pon_nombre_obra("PRUEBA"));
        ple_inicia_modo(PLANTESP_PERMITIR_VARIOS_GRUPOS);
        uni_registra_funciones_planta();
        mainobra = vdef_abre_obra(uni_nombreObra, NULL, NULL, obra_valida_obra);
        ASSERT_NE(mainobra, nullptr);
        unre_crea();
        unrece_registra(&ope_GrupoActual);
        s_grabados.clear();
        fpl_asigna_paso_grabacion(paso);
        for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) canto0.push_back(ple_grupo_numero(g)->canto);
    }
    void TearDown() override
    {
        fpl_asigna_paso_grabacion(NULL);
        unre_libera();
        procgr_reinicia();
        ope_reinicia();
        ple_termina();
        if (mainobra != NULL) obu_libera(mainobra);
        fpl_libera_funciones_cambios_carga_planta();
        lpl_libera_funciones_cambios_lectura_planta();
        uni_reinicia();
        obra_libera(&vdefObra);
        tu_cierra();
        PruebaObra::TearDown();
    }

    std::vector<double> canto0;
    std::vector<double> cantos()
    {
        std::vector<double> c;
        for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) c.push_back(ple_grupo_numero_bas(g)->canto);
        return c;
    }
    static std::vector<double> cambiados() { return {0.70, 0.71, 0.72}; }

    // An edit over groups 0 to 2 started in group 1: each group's depth
    // becomes 0.70 + its number, the other groups noted before they change.
    planta_uni_t *edita_rango()
    {
        planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
        procgr_inicia(pl, 0, 2);
        pl->canto = 0.71;
        pl_asigna_hayCambios(pl, 1);
        for (uint16_t g : {0, 2}) {
            pl = procgr_cambia_grupo(g, pl);
            EXPECT_EQ(ope_nGrupoActual, g);
            procgr_anota_planta(pl);
            pl->canto = 0.70 + g / 100.0;
            pl_asigna_hayCambios(pl, 1);
        }
        return pl;
    }
    static std::vector<uint16_t> grupos_copiados(const proc_grupos_t *r)
    {
        std::vector<uint16_t> g;
        for (uint32_t i = 0; i < arr_GetNumElementos(r->copias); i++)
            g.push_back(pl_nGrupo_planta(static_cast<planta_uni_t *>(arr_GetPuntero(r->copias, i))));
        return g;
    }
};

TEST_F(ProcGrupos, UnaEdicionCopiaLosOtrosGruposYLaBaseYRestaurarLosDevuelveTodos)
{
    planta_uni_t *pl = edita_rango();
    proc_grupos_t *r = NULL;
    pl = procgr_fin(CIERTO, pl, 0, &r);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(procgr_en_curso(), nullptr);
    EXPECT_EQ(ope_nGrupoActual, 1);
    EXPECT_EQ(pl, ope_GrupoActual);
    EXPECT_EQ(grupos_copiados(r), (std::vector<uint16_t>{0, 2}));
    EXPECT_EQ(pl_nGrupo_planta(r->grupo_base), 1);
    EXPECT_DOUBLE_EQ(r->grupo_base->canto, canto0[1]);
    EXPECT_EQ(cantos(), cambiados());
    EXPECT_EQ(s_grabados, (std::vector<uint16_t>{1, 0, 2, 1}));   // each group saved, the base again at the end

    s_grabados.clear();
    pl = procgr_restaura(r, 0);
    EXPECT_EQ(ope_nGrupoActual, 1);
    EXPECT_EQ(pl, ple_grupo_numero_bas(1));
    EXPECT_EQ(cantos(), canto0);
    EXPECT_EQ(s_grabados, (std::vector<uint16_t>{0, 2, 1}));
    for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) EXPECT_EQ(pl_hayCambios(ple_grupo_numero_bas(g)), 0);
}

// Without copies an edit ends as the caller's checkpoint needs: a success
// gives a record without floors, the starting group current again; a
// failure leaves every group as the edit left it, and gives no record.
TEST_F(ProcGrupos, SinCopiasNadaSeCopiaYUnFalloNoRestaura)
{
    for (const BOOL exito : {CIERTO, FALSO}) {
        SCOPED_TRACE(exito ? "acabada" : "fallida");
        procgr_pon_sin_copias(CIERTO);
        planta_uni_t *pl = edita_rango();
        proc_grupos_t *r = reinterpret_cast<proc_grupos_t *>(1);
        pl = procgr_fin(exito, pl, 0, &r);
        procgr_pon_sin_copias(FALSO);
        EXPECT_EQ(procgr_en_curso(), nullptr);
        EXPECT_EQ(cantos(), cambiados());
        EXPECT_EQ(pl, ope_GrupoActual);
        if (exito) {
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->grupo_base, nullptr);
            EXPECT_EQ(arr_GetNumElementos(r->copias), 0u);
            EXPECT_EQ(ope_nGrupoActual, 1);
            procgr_libera(r);
        } else {
            EXPECT_EQ(r, nullptr);
            EXPECT_EQ(ope_nGrupoActual, 2);
        }
        for (uint16_t g = 0; g <= PRUEBA_TRABEX_GRUPOS; g++) ple_grupo_numero_bas(g)->canto = canto0[g];
    }
}

// A failed edit, a copy missing from the range and a group that cannot be
// saved all leave every group as it was and give no record.
TEST_F(ProcGrupos, UnaEdicionFallidaOIncompletaRestauraTodosLosGrupos)
{
    planta_uni_t *pl = edita_rango();
    proc_grupos_t *r = reinterpret_cast<proc_grupos_t *>(1);
    pl = procgr_fin(FALSO, pl, 0, &r);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(cantos(), canto0);
    EXPECT_EQ(ope_nGrupoActual, 1);

    // group 2 changed without its copy
    pl = ope_activa_grupo(1, 0, FALSO);
    procgr_inicia(pl, 0, 2);
    pl = procgr_cambia_grupo(2, pl);
    pl->canto = 0.9;
    std::vector<std::string> t = prueba_informes([&] { pl = procgr_fin(CIERTO, pl, 0, &r); });
    EXPECT_FALSE(t.empty());
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(ope_nGrupoActual, 1);
    EXPECT_DOUBLE_EQ(ple_grupo_numero_bas(1)->canto, canto0[1]);
}

TEST_F(ProcGrupos, EnUnaPasadaDeTestSeCambiaDeGrupoSinGrabar)
{
    procgr_pon_pasando_test(CIERTO);
    planta_uni_t *pl = edita_rango();
    proc_grupos_t *r = NULL;
    pl = procgr_fin(CIERTO, pl, 0, &r);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(s_grabados.empty());
    EXPECT_EQ(ope_nGrupoActual, 1);
    procgr_libera(r);
    EXPECT_FALSE(prueba_informes([] { procgr_pon_pasando_test(CIERTO); }).empty());   // it must change
}

TEST_F(ProcGrupos, UnaSegundaEdicionOUnGrupoFueraDelRangoSonErrores)
{
    planta_uni_t *pl = ope_activa_grupo(1, 0, FALSO);
    EXPECT_FALSE(prueba_informes([&] { procgr_inicia(pl, 2, 2); }).empty());
    EXPECT_EQ(procgr_en_curso(), nullptr);
    procgr_inicia(pl, 1, 2);
    EXPECT_FALSE(prueba_informes([&] { procgr_inicia(pl, 0, 2); }).empty());
    planta_uni_t *p2 = procgr_cambia_grupo(2, pl);
    procgr_anota_planta(p2);
    EXPECT_FALSE(prueba_informes([&] { procgr_anota_planta(p2); }).empty());   // twice, range not widened
    // once the range was widened, a group outside the first one may be noted again
    procgr_amplia(0, 2);
    p2 = procgr_cambia_grupo(0, p2);
    procgr_anota_planta(p2);
    EXPECT_TRUE(prueba_informes([&] { procgr_anota_planta(p2); }).empty());
    proc_grupos_t *r = NULL;
    procgr_fin(CIERTO, p2, 0, &r);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(grupos_copiados(r), (std::vector<uint16_t>{2, 0}));
    EXPECT_EQ(r->grini, 0);
    EXPECT_EQ(r->grini_base, 1);
    procgr_libera(r);
}

// A wall edit over the three groups: undo takes the wall and the depths
// away everywhere and makes the starting group current, redo brings them
// back; a second edit right after merges its before-state into the first's
// after-state, so that both undo one by one.
TEST_F(ProcGrupos, DeshacerYRehacerUnaEdicionDeMurosCambiaMurosYGrupos)
{
    obra_t *obra = ple_grupo_numero(1)->obra;
    ASSERT_NE(obra, nullptr);
    if (obra->muros == NULL) obra->muros = arr_Crear(0, elem_PUNTERO, 0);
    auto muros = [&] { return obra->muros != NULL ? arr_GetNumElementos(obra->muros) : 0u; };
    const uint32_t m0 = muros();

    array_t *copia = mur_copia_muros(obra->muros, obra);
    planta_uni_t *pl = edita_rango();
    arr_AnyadirPuntero(obra->muros, mur_crea_defecto(0, 2, obra));
    proc_grupos_t *r = NULL;
    procgr_fin(CIERTO, pl, 0, &r);
    ASSERT_NE(r, nullptr);
    unrece_accion_muros(obra, copia, r, "#2#");

    // the second edit: one more wall, the depth of group 1 again
    copia = mur_copia_muros(obra->muros, obra);
    pl = ope_activa_grupo(1, 0, FALSO);
    procgr_inicia(pl, 1, 1);
    arr_AnyadirPuntero(obra->muros, mur_crea_defecto(1, 2, obra));
    pl->canto = 0.81;
    procgr_fin(CIERTO, pl, 0, &r);
    unrece_accion_muros(obra, copia, r, "#2#");
    EXPECT_EQ(muros(), m0 + 2);
    EXPECT_EQ(cantos(), (std::vector<double>{0.70, 0.81, 0.72}));

    ASSERT_TRUE(unre_posible_UNDO());
    unre_deshacer();
    EXPECT_EQ(muros(), m0 + 1);
    EXPECT_EQ(cantos(), cambiados());
    ASSERT_TRUE(unre_posible_UNDO());
    unre_deshacer();
    EXPECT_EQ(muros(), m0);
    EXPECT_EQ(cantos(), canto0);
    EXPECT_EQ(ope_nGrupoActual, 1);
    EXPECT_EQ(ope_GrupoActual, ple_grupo_numero_bas(1));
    EXPECT_FALSE(unre_posible_UNDO());

    unre_rehacer();
    EXPECT_EQ(muros(), m0 + 1);
    EXPECT_EQ(cantos(), cambiados());
    unre_rehacer();
    EXPECT_EQ(muros(), m0 + 2);
    EXPECT_DOUBLE_EQ(ple_grupo_numero_bas(1)->canto, 0.81);
    unre_deshacer();
    EXPECT_EQ(muros(), m0 + 1);
    EXPECT_EQ(cantos(), cambiados());
}

// The floor undo kind: the stored copy becomes the held and current floor.
TEST_F(ProcGrupos, DeshacerUnaEdicionDeLaPlantaDevuelveLaCopiaComoGrupoActual)
{
    planta_uni_t *pl = ope_activa_grupo(2, 0, FALSO);
    unre_antes_de_accion(pl, UNRECE_PLANTA, "#2#");
    pl->canto = 0.66;
    unre_despues_de_accion(pl, UNRECE_PLANTA, "#2#");
    unre_deshacer();
    EXPECT_NE(ope_GrupoActual, nullptr);
    EXPECT_EQ(ope_GrupoActual, ple_grupo_numero_bas(2));
    EXPECT_DOUBLE_EQ(ope_GrupoActual->canto, canto0[2]);
    EXPECT_EQ(pl_hayCambios(ope_GrupoActual), 1);
    unre_rehacer();
    EXPECT_DOUBLE_EQ(ope_GrupoActual->canto, 0.66);
    EXPECT_EQ(ope_GrupoActual, ple_grupo_numero_bas(2));
    EXPECT_EQ(unrece_compara(ope_GrupoActual, ple_grupo_numero(1), UNRECE_PLANTA), 1);   // ENPRUEBA unset
    EXPECT_FALSE(prueba_informes([] { unrece_compara(NULL, NULL, 3); }).empty());
}

// The loads undo kind: undo and redo bring the floor's loads back, and
// every load and record given way is freed (the sanitizer's leak check).
TEST_F(ProcGrupos, DeshacerUnaEdicionDeCargasDevuelveLasCargas)
{
    planta_uni_t *pl = ope_activa_grupo(2, 0, FALSO);
    const int32_t antes = l_longitud(pl_cargasp(pl));
    unre_antes_de_accion(pl, UNRECE_CARGAS, "#2#");
    l_insertar_cola(car_crea(p_crea(1.0, 2.0), 3.5, 1), pl_cargasp(pl));
    l_insertar_cola(carl_crea(p_crea(0, 0), p_crea(4, 0), 1.5, 1), pl_cargasl(pl));
    unre_despues_de_accion(pl, UNRECE_CARGAS, "#2#");
    unre_deshacer();
    EXPECT_EQ(l_longitud(pl_cargasp(ope_GrupoActual)), antes);
    EXPECT_EQ(l_longitud(pl_cargasl(ope_GrupoActual)), 0);
    unre_rehacer();
    ASSERT_EQ(l_longitud(pl_cargasp(ope_GrupoActual)), antes + 1);
    EXPECT_DOUBLE_EQ(car_valor((carga_puntual_t *)l_cola(pl_cargasp(ope_GrupoActual))), 3.5);
    EXPECT_EQ(l_longitud(pl_cargasl(ope_GrupoActual)), 1);
}

}   // namespace
