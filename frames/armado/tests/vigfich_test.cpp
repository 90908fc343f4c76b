// Tests of the frame file of a job: whether it holds frames, by the key of
// the group count or of a group, and its deletion with the results folder.
#include "vigfich.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "idxdatos.h"
#include "obra.h"
#include "obrafich.h"
#include "obrapath.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"
#include "velkdir.h"
#include "velkidx.h"
#include "velkstr.h"

namespace {

class Vigfich : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        std::filesystem::create_directories(unidad.en("usr/VELK/Q8W/DATOS"));
        obra_crea(&o, CIERTO, FALSO);
        char r[VELK_MAX_PATH];
        obra_nombre_fichero(NULL, "CASA", CIERTO, FALSO, r, sizeof r);
        o.nombre = cad_duplica(r);
        o.titulo_1 = cad_duplica("Casa");
        for (uint16_t n : {1, 1, 1}) prueba_grupo_de_plantas(&o, n);
    }
    void TearDown() override
    {
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    // The frame file with one u16 record under each key given.
    void porticos(std::initializer_list<const char *> claves)
    {
        opath_crea_carpeta(o.nombre, "RES");
        char *n = vig_nombre_fichero_porticos(o.nombre);
        if (idx_existe_fichero(n)) idx_borra(n);
        idx_crea_fichero(n, 8);
        idx_fichero_t *f = idx_abre(n, IDX_FICH_ESCRITURA, FALSO);
        for (const char *c : claves) {
            idx_datos_t *d = idx_crea_datos(8);
            idx_graba_ushort(1, d);
            char *clave = idx_clave_rellena(f, c);
            idx_graba_datos(f, clave, d);
            cad_libera(clave);
        }
        idx_cierra_abierto(f);
        cad_libera(n);
    }
    std::string carpeta_resultados() const
    {
        char *c = opath_ruta_fichero(o.nombre, "RES", NULL, FALSO);
        std::string s = c;
        cad_libera(c);
        return s;
    }
    obra_t o{};
};

TEST_F(Vigfich, HayPorticosPorElNumeroDeGruposOPorUnGrupoDeLaObra)
{
    EXPECT_FALSE(vig_hay_porticos_obra(&o));   // no file
    const struct {
        std::initializer_list<const char *> claves;
        bool hay;
    } casos[] = {
        {{"NUMGRPOS"}, true},
        {{"GRUPO000"}, true},
        {{"GRUPO003"}, true},
        {{"GRUPO004"}, false},   // beyond the job's groups
        {{"OPCVIGAS"}, false},
        {{}, false},
    };
    for (const auto &c : casos) {
        porticos(c.claves);
        EXPECT_EQ(vig_hay_porticos_obra(&o), c.hay ? CIERTO : FALSO) << (c.claves.size() ? *c.claves.begin() : "");
    }
}

TEST_F(Vigfich, BorrarQuitaLaCarpetaDeResultadosSoloSiQuedaVacia)
{
    porticos({"NUMGRPOS"});
    char *otro = opath_fichero_res(o.nombre, "OTRO.TXT");
    char sis[VELK_MAX_PATH];
    vdir_ruta_sistema(otro, sis);
    FILE *f = fopen(sis, "wb");
    ASSERT_NE(f, nullptr);
    fclose(f);
    vig_borra_fichero_porticos(o.nombre);
    EXPECT_FALSE(vig_hay_porticos_obra(&o));
    EXPECT_TRUE(vdir_existe_fichero(carpeta_resultados().c_str()));   // the other file keeps it
    vdir_remove(otro);
    cad_libera(otro);
    porticos({"GRUPO001"});
    vig_borra_fichero_porticos(o.nombre);
    EXPECT_FALSE(vdir_existe_fichero(carpeta_resultados().c_str()));
}

}  // namespace
