// Tests of the listings pass of the floor program's test options on a job
// of two groups held by the floor-group selector: ERRVIG writes the beam
// errors of every group into the error-message file, one block a group
// with errors; ARMUNI, with the floor mode's row of the joist-floor
// reinforcement mode not selectable, writes no listing and says so.
#include "testce.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "feav.h"
#include "moserr.h"
#include "ope.h"
#include "panyo.h"
#include "planta.h"
#include "plantesp.h"
#include "prueba_floorprog_obra.h"
#include "prueba_informes.h"
#include "prueba_planta.h"
#include "textuni.h"
#include "vdefobra.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

class PasoListados : public PruebaPlanta {
protected:
    planta_uni_t *grupos_[3] = {};
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        prueba_fp_grupos_en_selector(grupos_);   // names the job \OBRAS\CASA.Q8E
        std::filesystem::create_directories(unidad.en("OBRAS/CASA.RES"));
        ope_fija_grupo_actual(1, grupos_[1]);
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);   // the error file's texts
        testce_inicia();
    }
    void TearDown() override
    {
        testce_inicia();
        msg_selecciona_catalogo(NULL, -1);
        ope_fija_grupo_actual(0, NULL);
        ple_termina();
        PruebaPlanta::TearDown();
    }
    static void error(planta_uni_t *pl, uint16_t alineacion)
    {
        if (pl->errAV == NULL) pl->errAV = arr_CrearPunteros();
        errAV_t *e = (errAV_t *)mem_calloc(1, sizeof(errAV_t));
        e->alineacion = alineacion;
        e->viga = 1;
        e->codigo = 10;   // value 0: listed by its own text
        arr_AnyadirPuntero(pl->errAV, e);
    }
    std::string moserr()
    {
        char *r = moe_nombre_fichero();
        char sis[VELK_MAX_PATH];
        vdir_ruta_sistema(r, sis, sizeof sis);
        cad_libera(r);
        return std::filesystem::exists(sis) ? UnidadPrueba::lee(sis) : "";
    }
};

TEST_F(PasoListados, ErroresDeVigasDeCadaGrupo)
{
    error(grupos_[2], 1);
    error(grupos_[2], 3);
    testce_activa_opcion(12, CIERTO);   // ERRVIG
    planta_uni_t *pl = grupos_[1];
    testce_listados(&pl);
    const std::string t = moserr();
    const std::string grupo = msg_texto("/usr/VELK/BRALDEN/UNIDIR", 468);
    EXPECT_NE(t.find(grupo + " 2:"), std::string::npos) << t;
    EXPECT_EQ(t.find(grupo + " 1:"), std::string::npos) << t;   // group 1 has no errors
    const std::string alineacion = msg_texto("/usr/VELK/BRALDEN/UNIDIR", 469);
    EXPECT_NE(t.find(alineacion + " 1:"), std::string::npos) << t;
    EXPECT_NE(t.find(alineacion + " 3:"), std::string::npos) << t;
    EXPECT_EQ(prueba_registro(unidad).find("no disponibles"), std::string::npos) << prueba_registro(unidad);
}

TEST_F(PasoListados, ArmadoDeForjadosSinElModoNoSeEscribe)
{
    l_insertar_cola(pa_crea(PANYO_UNIDIR, 0.70, 0.12, 0.30, p_crea(0, 0), 0.0, NULL, "F1", 5, 10, grupos_[1]),
                    pl_panyos(grupos_[1]));
    testce_activa_opcion(17, CIERTO);   // ARMUNI
    planta_uni_t *pl = grupos_[1];
    testce_listados(&pl);
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/BRALDEN/CASA.laf")));
    EXPECT_NE(prueba_registro(unidad).find("Listado de armado de forjados no escrito"), std::string::npos)
        << prueba_registro(unidad);
}

}  // namespace
