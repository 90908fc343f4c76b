// Tests of the calculated state of a job: the question before an edit, the
// calculation dropped, the warning after an edit, and the check of the
// result files of columns and shear walls.
#include "dgcalc.h"
#include "odib.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cajas_obra.h"
#include "dobr.h"
#include "entpil.h"
#include "epobra.h"
#include "obramat.h"
#include "ep2menu.h"
#include "geoobra.h"
#include "obra.h"
#include "obrapath.h"
#include "pilares2.h"
#include "prueba_obra.h"
#include "velkio.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

class Dgcalc : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        std::error_code ec;
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "Q8W",
                              unidad.en("usr/VELK/Q8W"),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                              ec);
        ventanas_arranca();
        res_InicRecursos(EP_RECURSOS, 1);
        obra_crea(&o, CIERTO, FALSO);
        o.nombre = cad_duplica("\\usr\\VELK\\Q8W\\DATOS\\CALC.Q8E");
        o.titulo_1 = cad_duplica("Calculada");
        std::filesystem::create_directories(unidad.en("usr/VELK/Q8W/DATOS"));   // the job's folder
    }
    void TearDown() override
    {
        o.numPilares = pilares_;
        if (o.pantallas != NULL) o.pantallas->numGeoUsadas = pantallas_;
        if (o.calculada) libera_calculo();
        obra_libera(&o);
        ventanas_para();
        msg_selecciona_catalogo(nullptr, -1);
        PruebaObra::TearDown();
    }
    // A calculated state with no record beyond the job's own (no groups).
    void calcula()
    {
        o.calculada = CIERTO;
        o.calcCim = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    }
    void libera_calculo()
    {
        mem_free(o.calcCim);
        o.calcCim = NULL;
        o.calculada = FALSO;
    }
    // Columns without records of their own (the calculation dropped frees
    // none); shear walls only counted (the cases that drop the calculation
    // have none).
    void cuenta(uint16_t pilares, uint16_t pantallas)
    {
        pilares_ = o.numPilares;
        pantallas_ = o.pantallas != NULL ? o.pantallas->numGeoUsadas : 0;
        if (o.pilar == NULL && pilares > 0) o.pilar = (pilar_t *)mem_calloc(4, sizeof(pilar_t));
        o.numPilares = pilares;
        if (o.pantallas != NULL) o.pantallas->numGeoUsadas = pantallas;
    }
    void escribe(const char *ext)
    {
        char *r = opath_fichero_obra_tmp(o.nombre, ext);
        char sis[VELK_MAX_PATH];
        vdir_ruta_sistema(r, sis, sizeof sis);
        std::filesystem::create_directories(std::filesystem::path(sis).parent_path());
        UnidadPrueba::escribe(sis, "x");
        cad_libera(r);
    }
    obra_t o;
    uint16_t pilares_ = 0, pantallas_ = 0;
};

TEST_F(Dgcalc, PreguntaSoloConCalculoOResultados)
{
    struct Caso {
        const char *nombre;
        bool calculada, resultados;
        uint16_t tecla;   // the answer (0: no question expected)
        bool sigue;
    } casos[] = {
        {"sin calculo", false, false, 0, true},
        {"calculada, continuar", true, false, PLAT_VK_RETURN, true},
        {"calculada, cancelar", true, false, PLAT_VK_ESCAPE, false},
        {"solo resultados", false, true, PLAT_VK_ESCAPE, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        o.calculada = c.calculada ? CIERTO : FALSO;
        o.con_resultados = c.resultados ? CIERTO : FALSO;
        if (c.tecla != 0) cajas_teclas() = {c.tecla};
        const int antes = cajas_vistas();
        EXPECT_EQ(dgcalc_confirma_cambio(&o) != FALSO, c.sigue);
        EXPECT_EQ(cajas_vistas() - antes, c.tecla != 0 ? 1 : 0);
        cajas_teclas().clear();
    }
    o.calculada = o.con_resultados = FALSO;
}

// Refused, the job keeps its calculation; accepted, the job's service drops it.
TEST_F(Dgcalc, ConfirmaYBorraDejaLaObraSinCalculoAlContinuar)
{
    calcula();
    cajas_teclas() = {PLAT_VK_ESCAPE};
    EXPECT_FALSE(dgcalc_confirma_y_borra(&o));
    EXPECT_TRUE(o.calculada);
    cajas_teclas() = {PLAT_VK_RETURN};
    EXPECT_TRUE(dgcalc_confirma_y_borra(&o));
    EXPECT_FALSE(o.calculada);
    EXPECT_EQ(o.calcCim, nullptr);
}

// The drop frees what is there: the calculation when calculated, the
// results and their files when loaded (the files of a job with no results
// stay, as a calculation in progress writes them).
TEST_F(Dgcalc, BorrarElCalculoQuitaSoloLoQueHay)
{
    struct Caso {
        const char *nombre;
        bool calculada, resultados;
    } casos[] = {
        {"calculada con resultados", true, true},
        {"solo resultados", false, true},
        {"calculada sin resultados", true, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const char *ext : {".EHP", ".EPP", ".DEP"}) escribe(ext);
        if (c.calculada) calcula();
        o.con_resultados = c.resultados ? CIERTO : FALSO;
        dgcalc_borra_calculo(&o);
        EXPECT_FALSE(o.calculada);
        EXPECT_EQ(o.calcCim, nullptr);
        EXPECT_FALSE(o.con_resultados);
        for (const char *ext : {".EHP", ".EPP", ".DEP"})
            EXPECT_EQ(opath_existe_fichero_obra_tmp(o.nombre, ext) != FALSO, !c.resultados) << ext;
    }
}

// The program registers the drop, the remembered top level and the plan
// output in the job's table.
TEST_F(Dgcalc, ElModoDaSusServiciosALaObra)
{
    ep_registra_servicios_obra();
    const entpil_servicios_t *s = entpil_servicios();
    EXPECT_EQ(s->dgcalc_borra_calculo, &dgcalc_borra_calculo);
    EXPECT_EQ(s->dobr_guarda_altura_total, &dobr_guarda_altura_total);
    EXPECT_EQ(s->dobr_actualiza_altura_total, &dobr_actualiza_altura_total);
    EXPECT_EQ(s->odib_abre_salida, &odib_abre_salida);
    EXPECT_EQ(s->pilar_ref_defecto, &pilar_ref_defecto);
    EXPECT_STREQ(entpil_ref_defecto(), "P1");
    // a norm change of a calculated job drops it through the table
    calcula();
    (void)obra_pon_norma_hormigon_prueba((int32_t)(o.normaHorm + 1), &o);
    EXPECT_FALSE(o.calculada);
}

TEST_F(Dgcalc, AvisaSoloALaObraCalculada)
{
    cajas_teclas() = {PLAT_VK_RETURN};
    int antes = cajas_vistas();
    dgcalc_aviso_calculada(&o);
    EXPECT_EQ(cajas_vistas(), antes);
    calcula();
    dgcalc_aviso_calculada(&o);
    EXPECT_EQ(cajas_vistas(), antes + 1);
    EXPECT_TRUE(o.calculada);
}

TEST_F(Dgcalc, LosResultadosHanDeEstarEnSusFicheros)
{
    struct Caso {
        const char *nombre;
        uint16_t pilares, pantallas;
        std::vector<const char *> ficheros;
        bool completa, sigue_calculada;
    } casos[] = {
        {"sin pilares ni pantallas", 0, 0, {".EHP", ".EPP", ".DEP", ".EPG"}, false, true},
        {"pilares con sus ficheros", 2, 0, {".EHP", ".EPP"}, true, true},
        {"pilares sin EPP", 2, 0, {".EHP"}, false, false},
        {"pantallas con sus ficheros", 0, 1, {".DEP", ".EPG"}, true, true},
        {"ambos con todo", 1, 1, {".EHP", ".EPP", ".DEP", ".EPG"}, true, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const char *ext : {".EHP", ".EPP", ".DEP", ".EPG"})
            if (opath_existe_fichero_obra_tmp(o.nombre, ext)) {
                char *r = opath_fichero_obra_tmp(o.nombre, ext);
                vdir_borra_fichero(r);
                cad_libera(r);
            }
        for (const char *ext : c.ficheros) escribe(ext);
        calcula();
        cuenta(c.pilares, c.pantallas);
        // the records the calculation drops are not there: nothing to free
        // but the job's own
        calc_grupo_t *cim = o.calcCim;
        for (BOOL avisar : {FALSO, CIERTO}) {
            if (!o.calculada) calcula();
            cim = o.calcCim;
            const int antes = cajas_vistas();
            if (avisar) cajas_teclas() = {PLAT_VK_RETURN};
            const bool completa = obra_comprueba_resultados(&o, avisar) != FALSO;
            EXPECT_EQ(completa, c.completa);
            EXPECT_EQ(cajas_vistas() - antes, avisar && !c.completa ? 1 : 0);
            EXPECT_EQ(o.calculada != FALSO, c.sigue_calculada);
            if (o.calculada) {
                EXPECT_EQ(o.calcCim, cim);
            }
            cajas_teclas().clear();
        }
        o.numPilares = pilares_;
        if (o.pantallas != NULL) o.pantallas->numGeoUsadas = pantallas_;
        if (o.calculada) libera_calculo();
    }
    if (o.numPilares == 0 && o.pilar != NULL) {
        mem_free(o.pilar);
        o.pilar = NULL;
    }
}

}  // namespace
