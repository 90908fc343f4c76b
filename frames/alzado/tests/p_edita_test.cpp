// Tests of the door to the frame editor: the frame number is checked before
// anything opens, an empty editor slot answers "not available" and returns,
// a registered editor gets the call with the job's deflection file open
// when the job has one.
#include "p_edita.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "flj.h"
#include "obra.h"
#include "prueba_informes.h"
#include "prueba_porticos_obra.h"
#include "velkconf.h"
#include "velkdir.h"
#include "vigfich.h"

namespace {

obra_t s_obra = [] {
    obra_t o = {};
    o.nombre = (char *)"\\OBRAS\\EDIF";
    return o;
}();
const struct obra_t *const OBRA = &s_obra;
int s_llamadas = 0;
uint16_t s_portico = 0;
BOOL s_flechas = FALSO;   // the deflection file was open for the editor

void editor(const struct obra_t *obra, uint16_t, uint16_t portico, array_t *, opc_portico_t *opc,
            port_graba_flecha_viga_t, port_edita_pretensado_t, port_graba_tramo_pretensado_t)
{
    if (obra == OBRA && opc != nullptr) s_llamadas++;
    s_portico = portico;
    s_flechas = flj_abierto();
}

class EditaPortico : public PruebaCajas {
protected:
    void SetUp() override
    {
        PruebaCajas::SetUp();
        s_llamadas = 0;
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;   // the catalogs' language
        char dir[4096];
        vdir_ruta_sistema("\\OBRAS\\EDIF.RES", dir, sizeof dir);
        std::filesystem::create_directories(dir);
        res_ = dir;
        ASSERT_TRUE(prueba_porticos_obra("\\OBRAS\\EDIF", {0, 3}, 2));
        ASSERT_TRUE(vig_abre_fichero_porticos("\\OBRAS\\EDIF"));
    }
    void TearDown() override
    {
        vig_cierra_fichero_porticos();
        port_registra_servicios(nullptr);
        Internacional.idioma = idioma_;
        PruebaCajas::TearDown();
    }
    opc_portico_t opc = {};
    int32_t idioma_ = 0;
    std::filesystem::path res_;
};

TEST_F(EditaPortico, FrameNumberOutsideTheGroupIsRefused)
{
    port_registra_servicios(editor);
    for (uint16_t portico : {0, 4}) {
        SCOPED_TRACE(portico);
        std::vector<std::string> cajas =
            prueba_informes([&] { port_edita_portico(OBRA, 1, portico, nullptr, &opc, nullptr, nullptr, nullptr); });
        ASSERT_EQ(cajas.size(), 1u);
        EXPECT_NE(cajas[0].find(std::to_string(portico)), std::string::npos) << cajas[0];
    }
    EXPECT_EQ(s_llamadas, 0);   // the editor never opened
}

TEST_F(EditaPortico, EmptySlotAnswersNotAvailableAndRegisteredEditorRuns)
{
    std::vector<std::string> cajas =
        prueba_informes([&] { port_edita_portico(OBRA, 1, 3, nullptr, &opc, nullptr, nullptr, nullptr); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("no disponible"), std::string::npos) << cajas[0];
    EXPECT_EQ(s_llamadas, 0);

    port_registra_servicios(editor);
    const int antes = plat_caja_num_mostradas();
    port_edita_portico(OBRA, 1, 3, nullptr, &opc, nullptr, nullptr, nullptr);
    EXPECT_EQ(s_llamadas, 1);
    EXPECT_EQ(s_portico, 3);
    EXPECT_EQ(plat_caja_num_mostradas(), antes);   // no box when the editor is there
}

// The editor runs with the job's deflection file open, closed again after;
// a job without one (its beams never calculated) runs it without, and no
// box is shown.
TEST_F(EditaPortico, TheJobsDeflectionFileIsOpenForTheEditWhenThereIsOne)
{
    port_registra_servicios(editor);
    for (bool con_fichero : {false, true}) {
        SCOPED_TRACE(con_fichero);
        const std::filesystem::path flj = res_ / "EDIF.FLJ";
        std::filesystem::remove(flj);
        if (con_fichero) std::ofstream(flj, std::ios::binary).write("\x02\x00", 2);   // version 2, no beams
        s_flechas = !con_fichero;
        const int antes = plat_caja_num_mostradas();
        port_edita_portico(OBRA, 1, 2, nullptr, &opc, nullptr, nullptr, nullptr);
        EXPECT_EQ(s_flechas != FALSO, con_fichero);
        EXPECT_FALSE(flj_abierto());
        EXPECT_EQ(plat_caja_num_mostradas(), antes);
    }
}

}  // namespace
