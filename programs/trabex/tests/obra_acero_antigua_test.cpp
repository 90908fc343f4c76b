// TRABEX on a job saved before the profile series with a steel column: the
// example job's main file rewritten at version 39 with the old profile
// tables (a rolled channel series of paired profiles, old code 3, and an
// unnamed tube series), the top floor of its first column a steel piece
// naming old series 0, profile 1.  The job read by the program's readers
// gives the member the old code means (two channels in a welded box) on
// the converted profile; saved at the current version and read again, the
// member is the same record byte for byte.  The job is read in the test's
// process on the program's screen and boxes (the conversion report is one).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "cajas_dialogo.h"
#include "defperf.h"
#include "descpiez.h"
#include "obra.h"
#include "obrafich.h"
#include "prueba_bytes.h"
#include "prueba_miembro.h"
#include "prueba_obraver.h"
#include "prueba_pantalla_planta.h"
#include "pzmetstr.h"
#include "sesion_ejemplo.h"
#include "unidad_trabex.h"
#include "velkio.h"

namespace {

// The piece the old file stores: any steel member stands for the old
// reference the writer gives it.
miembro_metalico_t *pletina() { return prueba_miembro_crea(10); }   // 0.20 x 0.005

descr_perfil_t *perfil_de_pieza(const descpiez_t *p) { return descperf_copia(descpiez_piezamet(p)->perfil, NULL); }
void referencia_antigua(const descr_perfil_t *, uint16_t *serie, uint16_t *indice)
{
    *serie = 0;     // the channels, old code 3
    *indice = 1;    // UPN120
}
const pov_perfiles_t s_perfiles = {perfil_de_pieza, referencia_antigua, NULL, NULL};

// The member of the first column's top floor, its record as written.
std::string registro_miembro(obra_t &o, uint16_t *tipo_pieza, uint16_t *serie, uint16_t *perfil)
{
    const pilar_t &p = o.pilar[0];
    const descpiez_t *pz = p.planta[p.numPlantas - 1].pieza;
    if (descpiez_tipo(pz) != DESCPIEZ_METALICA) return "";
    const miembro_metalico_t *m = descpiez_piezamet(pz);
    *tipo_pieza = m->tipo_pieza;
    *serie = m->perfil->indice_serie;
    *perfil = m->perfil->indice_perfil;
    return escribe([&](FILE *f) { pzmetstr_graba(m, o.datosRes.series_perfiles, NULL, f); });
}

class TrabexObraAceroAntigua : public SesionEjemplo {
protected:
    pantalla_planta_t pantalla_;
    void SetUp() override
    {
        SesionEjemplo::SetUp();
        pantalla_planta_abre(&pantalla_);
        cajas_abre();
    }
    void TearDown() override
    {
        cajas_cierra();
        pantalla_planta_cierra(&pantalla_);
        SesionEjemplo::TearDown();
    }
    const std::filesystem::path q8e = unidad.en("usr/VELK/Q8W/DATOS/EJEMPLO.Q8E");
    uint16_t version_obra() const
    {
        const std::string b = UnidadPrueba::lee(q8e);
        return b.size() < 3 ? 0 : (uint16_t)((uint8_t)b[1] | (uint8_t)b[2] << 8);
    }
    bool reescribe_en_version_39_con_acero()
    {
        const bool leida = con_obra_ejemplo([](obra_t &o) {
            pilar_t &p = o.pilar[0];
            planta_pilar_t &s = p.planta[p.numPlantas - 1];
            descpiez_libera(s.pieza, o.datosRes.series_perfiles);
            s.pieza = descpiez_crea_metalica(pletina(), FALSO);
            pov_pon_tablas_antiguas(pov_tablas_antiguas_de_prueba);
            pov_pon_perfiles(&s_perfiles);
            pov_graba_obra(OBRA_EJEMPLO, &o, 39, FALSO);
            pov_pon_perfiles(NULL);
            pov_pon_tablas_antiguas(NULL);
        });
        std::filesystem::remove(dat / "MUROS.DAT");
        return leida;
    }
};

// The old job read by the program's readers: the member the old code
// means on the converted profile (the report shown in its box); saved at
// the current version and read again, the same record byte for byte.
TEST_F(TrabexObraAceroAntigua, ElPilarMetalicoDeLaVersion39EsElMiembroDeSuCodigoYSeGrabaIgual)
{
    ASSERT_TRUE(reescribe_en_version_39_con_acero());
    ASSERT_EQ(version_obra(), 39);
    std::string leido;
    ASSERT_TRUE(con_obra_ejemplo([&](obra_t &o) {
        uint16_t tipo = 99, serie = 99, perfil = 99;
        leido = registro_miembro(o, &tipo, &serie, &perfil);
        EXPECT_EQ(tipo, PIEZAMET_DOBLE_EN_CAJON_SOLDADO);
        EXPECT_EQ(serie, 0);
        EXPECT_EQ(perfil, 1);
        obra_graba(&o);
    }));
    ASSERT_NE(leido, "");
    EXPECT_EQ(version_obra(), POV_VERSION_ACTUAL);
    ASSERT_TRUE(con_obra_ejemplo([&](obra_t &o) {
        uint16_t tipo, serie, perfil;
        EXPECT_EQ(registro_miembro(o, &tipo, &serie, &perfil), leido);
    }));
}

}  // namespace
