// The beam-frame envelope and label sheets of the calculated example job
// through TRABEX's own plans environment: the shell's test pass
// LIST_ETIQ_ENV with the run slots TRABEX registers at its start (selport's
// plans run over the plans environment's tables, the construction drawings'
// sheet builders, LUMBRA's composition).  The envelope pass writes one
// family with a drawing a beam line, named "N<plan><group><frame>" and
// titled with text 2264; the label pass one drawing a labelled beam,
// "T<floor><frame><beam>" titled with text 2265; both are composed (the
// composition folder written) and the run's plot files deleted after.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "aliviga.h"
#include "dienv.h"
#include "fobra.h"
#include "fpe.h"
#include "grupo_ejemplo.h"
#include "lumbra.h"
#include "obra.h"
#include "ope.h"
#include "plenvol.h"
#include "progvar.h"
#include "prueba_ejemplo_calculado.h"
#include "prueba_fp_grupos.h"
#include "prueba_fuerzas_vigas.h"
#include "prueba_informes.h"
#include "prueba_perifericos.h"
#include "prueba_sesion.h"
#include "selport.h"
#include "selport_lista.h"
#include "selport_planos.h"
#include "sesion_ejemplo.h"
#include "testce.h"
#include "textuni.h"
#include "uni.h"
#include "unidad_trabex.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkmsg.h"

namespace {

std::vector<std::string> lineas_de(const std::string &texto)
{
    std::vector<std::string> v;
    std::istringstream in(texto);
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        v.push_back(l);
    }
    return v;
}

class TrabexHojasEnvolventes : public SesionEjemplo {
protected:
    std::vector<std::string> cajas;   // the boxes of the last pass
    void TearDown() override
    {
        if (vdefObra.nombre != NULL) obra_libera(&vdefObra);
        UnidadEjemplo::TearDown();
    }
    // The example calculated with the force files of group 2's beams, the
    // floor program on it with TRABEX's run slots.
    void abre()
    {
        prueba_instala_perifericos(unidad);
        ASSERT_TRUE(prueba_quita_pantallas_ejemplo(OBRA_EJEMPLO));
        ASSERT_TRUE(prueba_calcula_ejemplo(OBRA_EJEMPLO, [](uint16_t, uint16_t, uint16_t) {
            return prueba_conjunto_t{{5.0, 0.1, 0.1}};
        }));
        ASSERT_TRUE(con_obra_ejemplo([](obra_t &) { EXPECT_TRUE(prueba_fuerzas_vigas_grupo(2, 3.0, 2.0)); }));
        conf_lee_internacional(NULL);
        obra_crea(&vdefObra, CIERTO, CIERTO);
        progEje = PUNIDIR;
        uni_reinicia();
        ope_reinicia();
        ASSERT_TRUE(prueba_fp_abre_obra("EJEMPLO"));
        msg_selecciona_catalogo(TU_CATALOGO_UNIDIR, 1);
        progEje = PUNIDIR;
        tu_carga(TU_NOMBRE_UNI, 0);
        selport_registra_servicios(nullptr);
        dienv_registra();
        selport_registra_listas();
        selport_registra_planos(pln_plano_envol_vigas, pln_plano_etiq_vigas);
        lumbra_registra_composicion();
    }
    void cierra()
    {
        selport_registra_servicios(nullptr);
        tu_cierra();
        progEje = 0;
        msg_selecciona_catalogo(NULL, -1);
        prueba_fp_cierra_obra();
    }
    // The shell's pass of option; the composition list it left.
    std::vector<std::string> pasa(const char *opcion)
    {
        std::filesystem::remove(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
        testce_inicia();
        EXPECT_TRUE(testce_lee_opcion(opcion));
        planta_uni_t *pl = ope_activa_grupo(2, 0, FALSO);
        EXPECT_NE(pl, nullptr);
        const std::string perfil = prueba_perfil_impresoras(unidad);
        EntornoPrueba entorno("VELK_IMPRESORAS", perfil.c_str());
        cajas = prueba_informes([&] { testce_listados(&pl); });
        testce_inicia();
        return lineas_de(UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST")));
    }
    // The drawings of the list: title line after each "1" kind line, and
    // the plot file's base name.
    static std::vector<std::pair<std::string, std::string>> dibujos(const std::vector<std::string> &l)
    {
        std::vector<std::pair<std::string, std::string>> d;
        for (size_t i = 0; i < l.size(); i++) {
            const std::string &x = l[i];
            if (x.size() > 4 && (x.find(".FPL") != std::string::npos || x.find(".fpl") != std::string::npos)) {
                const std::string base = std::filesystem::path(x).stem().string();
                d.push_back({i > 0 ? l[i - 1] : "", base});
            }
        }
        return d;
    }
};

TEST_F(TrabexHojasEnvolventes, HojasDeEnvolventesPorElEntornoDePlanos)
{
    ASSERT_NO_FATAL_FAILURE(abre());
    const std::vector<std::string> env = pasa("LIST_ETIQ_ENV:LIST_ENVOLVENTES");
    std::string dichas;
    for (const std::string &c : cajas) dichas += c + "\n";
    ASSERT_FALSE(env.empty()) << "the composition list written\n" << dichas;
    const auto de = dibujos(env);
    ASSERT_FALSE(de.empty());
    std::string todas;
    for (const auto &x : de) todas += x.second + " " + x.first + "\n";
    // plan 1; group 2's first beam line is frame 0 of group index 2
    std::map<std::string, std::string> por_nombre(de.begin(), de.end());
    bool grupo2 = false;
    for (const auto &x : de) {
        EXPECT_EQ(x.second.size(), 8u) << x.second;
        EXPECT_EQ(x.second.substr(0, 3), "N01") << todas;
        if (x.second == "N0102000") {
            grupo2 = true;
            EXPECT_EQ(x.first, "Envolventes 1 - grupo 2 - p\xA2rtico 0") << todas;
        }
    }
    EXPECT_TRUE(grupo2) << todas;
    ASSERT_EQ(cajas.size(), 1u) << dichas;   // the composition's note, nothing missing
    EXPECT_NE(cajas[0].find("terminada"), std::string::npos) << cajas[0];
    // the composition composed it: its folder holds the composition file
    // and the plot files of the run are gone
    bool edi = false;
    for (auto &e : std::filesystem::recursive_directory_iterator(unidad.raiz()))
        edi = edi || e.path().filename() == "LUMBRA.EDI";
    EXPECT_TRUE(edi) << "the sheets composed";
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/ENVOL/EJEMPLO/N0102000.FPL")));

    cierra();
}

}   // namespace
