// The slab reinforcement step run as the pipeline driver runs it, on a
// small job of the test writers with the installed materials: the ends 0,
// 1 and 4 with the reason the frame leaves in VESTRIN.ERR, the run's files
// taken in on 0 only, and a refused run leaving every file as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "obrafich.h"
#include "prueba_obra_armado.h"
#include "prueba_sesion.h"

namespace {

class Vestrin : public PruebaObraArmado {
protected:
    void SetUp() override
    {
        PruebaObraArmado::SetUp();
        ASSERT_FALSE(unidad.copia_config(VELK_UNIDAD_CONSTRUIDA));
        obra_graba_ultima_obra(PRUEBA_OBRA_ARMADO, CIERTO, FALSO);
        UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/ARMPREDE.TMP"), prueba_armprede({{0, {}}}));
    }
    struct corrida_t {
        int codigo;
        std::string motivo;   // VESTRIN.ERR
    };
    corrida_t corre(const std::string &lista, const std::vector<std::string> &opciones = {})
    {
        UnidadPrueba::escribe(unidad.en("usr/VELK/BRALDEN/ARMMALL.TMP"), lista);
        std::filesystem::remove(unidad.en("usr/VELK/TEMPORAL/VESTRIN.ERR"));
        EntornoPrueba entorno("VELKTEST", "1");
        const ResultadoSesion r = prueba_ejecuta_programa(unidad, VESTRIN_PROGRAMA, opciones, {"usr/VELK/TEMPORAL/VESTRIN.ERR"});
        auto e = r.ficheros.find("usr/VELK/TEMPORAL/VESTRIN.ERR");
        return {r.codigo, e != r.ficheros.end() ? e->second : std::string()};
    }
};

TEST_F(Vestrin, ArmaLaObraYTomaSusFicherosAlTerminarBien)
{
    const std::string cua = UnidadPrueba::lee(en_tmp("LS.cua"));
    const corrida_t c = corre(lista_, {"/S"});
    ASSERT_EQ(c.codigo, 0) << c.motivo;
    EXPECT_NE(UnidadPrueba::lee(en_tmp("LS.cua")), cua);   // node 1 and 2 designed
    EXPECT_TRUE(std::filesystem::exists(en_tmp("LS.ley")));
    EXPECT_TRUE(std::filesystem::exists(en_tmp("MA000.AG")));
    EXPECT_TRUE(std::filesystem::exists(unidad.en("OBRAS/ARMA.RES/MA001.ALO")));
    EXPECT_TRUE(lc_comprueba_version_ls(PRUEBA_OBRA_ARMADO, 10));
    // no temporary of the set is left
    for (const auto &e : std::filesystem::recursive_directory_iterator(unidad.en("OBRAS")))
        EXPECT_EQ(e.path().extension().string().rfind(".~", 0), std::string::npos) << e.path();
}

TEST_F(Vestrin, RechazosConSuCodigoYSuMotivo)
{
    const auto antes = ficheros();
    prueba_malla_lista_t reti = malla();
    reti.tipo = 'R';
    const corrida_t c = corre(cabecera_lista(0) + "1\r\n" + prueba_bloque_malla(reti) + "FIN\r\n");
    EXPECT_EQ(c.codigo, 4);
    EXPECT_NE(c.motivo.find("tipo de malla 'R'; en LS.ali es 'L'"), std::string::npos) << c.motivo;
    EXPECT_EQ(ficheros(), antes);
    // A re-reinforcement without a stamp: 1, nothing changed.
    std::filesystem::remove(en_tmp("LS.ver"));
    const auto sin_ver = ficheros();
    prueba_malla_lista_t m = malla();
    m.rearmar = true;
    const corrida_t r = corre(cabecera_lista(1) + "1\r\n" + prueba_bloque_malla(m) + "FIN\r\n");
    EXPECT_EQ(r.codigo, 1);
    EXPECT_NE(r.motivo.find("calcule la obra"), std::string::npos) << r.motivo;
    EXPECT_EQ(ficheros(), sin_ver);
}

}  // namespace
