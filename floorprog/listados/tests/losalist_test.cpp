// Tests of the slab results listings on the slab files of the test job
// (prueba_ldib.h: group 0 with one foundation mesh, group 1 with a solid
// mesh and a waffle mesh whose second slab is not calculated): the text of
// the listing by alignments and by meshes, a damaged file refused with
// nothing listed and the listings box coming back, the slots registered
// and their rows in the box.
#include "losalist.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../../tests/cajas_dialogo.h"
#include "dlgscrol.h"
#include "impresio.h"
#include "ldib.h"
#include "obrapath.h"
#include "oplistad.h"
#include "oplserv.h"
#include "prueba_ldib.h"
#include "prueba_pantalla_planta.h"
#include "prueba_obra_casa.h"
#include "vdefobra.h"
#include "velkdir.h"
#include "velklist.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

std::string s_visto;   // the listing the box showed

class ListadosLosas : public PruebaObraCasa {
protected:
    void SetUp() override
    {
        PruebaObraCasa::SetUp();
        prueba_ldib_graba(vdefObra.nombre, prueba_ldib_obra());
        vdefObra.titulo_1 = cad_duplica("Casa");
        opl_registra_servicios(NULL);
    }
    void TearDown() override
    {
        di_PonObservadorListado(NULL);
        opl_registra_servicios(NULL);
        ldib_cierra_ficheros();
        im_Reinicia();
        PruebaObraCasa::TearDown();
    }
    // The listing of a group printed on a file: its text; "" when refused.
    std::string listado(int forma, uint16_t grupo)
    {
        listado_t *l = vlist_abre_listado("\\LOSAS.LST", VELKLIST_COMPRIMIDO_SEGUN_ANCHO);
        EXPECT_NE(l, nullptr);
        const BOOL escrito = losalist_escribe(forma, grupo, &vdefObra, l);
        vlist_cierra_listado(l);
        if (!escrito) return "";
        vimpr_datos_t d;
        vimpr_salida_t *s = vimpr_abre_salida("\\LOSAS.TXT", &d);
        d = {200, 132, 0, 0, 0, 0};
        EXPECT_TRUE(im_ImprimeFichero(s, &d, "\\LOSAS.LST", CIERTO));
        return UnidadPrueba::lee(unidad.en("LOSAS.TXT"));
    }
};

// Mesh 1: 3 'H' alignments of 5 calculated nodes and 5 'V' ones of 3; the
// quantities of record r are 1 + 0.5 (r mod 4) below and -(0.5 + 0.25 (r
// mod 3)) above.  Mesh 2's second slab is not calculated: its alignments
// hold the first slab's nodes only.
TEST_F(ListadosLosas, PorAlineaciones)
{
    const std::string t = listado(LOSALIST_ALINEACIONES, 1);
    const std::string esperado =
        "Malla 1 (grupo 1)\n"
        "\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\n"
        "H   0   Nudos:   5   Cuant\xA1" "a inferior m\xA0x.:    2.00   Cuant\xA1" "a superior m\xA0x.:   -1.00\n"
        "H   1   Nudos:   5   Cuant\xA1" "a inferior m\xA0x.:    2.50   Cuant\xA1" "a superior m\xA0x.:   -1.00\n"
        "H   2   Nudos:   5   Cuant\xA1" "a inferior m\xA0x.:    2.50   Cuant\xA1" "a superior m\xA0x.:   -1.00\n"
        "V   0   Nudos:   3   Cuant\xA1" "a inferior m\xA0x.:    2.50   Cuant\xA1" "a superior m\xA0x.:   -0.50\n"
        "V   1   Nudos:   3   Cuant\xA1" "a inferior m\xA0x.:    2.50   Cuant\xA1" "a superior m\xA0x.:   -0.75\n"
        "V   2   Nudos:   3   Cuant\xA1" "a inferior m\xA0x.:    2.00   Cuant\xA1" "a superior m\xA0x.:   -1.00\n"
        "V   3   Nudos:   3   Cuant\xA1" "a inferior m\xA0x.:    2.50   Cuant\xA1" "a superior m\xA0x.:   -1.00\n"
        "V   4   Nudos:   3   Cuant\xA1" "a inferior m\xA0x.:    2.00   Cuant\xA1" "a superior m\xA0x.:   -1.00\n";
    EXPECT_NE(t.find(esperado), std::string::npos) << t;
    EXPECT_NE(t.find("Malla 2 (grupo 1)"), std::string::npos) << t;
    EXPECT_EQ(t.find("Malla 0"), std::string::npos) << t;   // group 0's
    // the waffle's 'H' alignments cross both slabs: 3 calculated nodes of 6
    EXPECT_NE(t.find("H   0   Nudos:   3", t.find("Malla 2")), std::string::npos) << t;
}

TEST_F(ListadosLosas, PorMallasYPorNorma)
{
    const std::string t = listado(LOSALIST_MALLAS, 1);
    EXPECT_NE(t.find("Direcci\xA2n H   Alineaciones:   3   Cuant\xA1" "a inferior m\xA0x.:    2.50"), std::string::npos)
        << t;
    EXPECT_NE(t.find("Direcci\xA2n V   Alineaciones:   5"), std::string::npos) << t;
    EXPECT_EQ(t.find("H   0   Nudos"), std::string::npos) << t;   // no alignment lines
    vdefObra.normaHorm = 5;
    const std::string n = listado(LOSALIST_ALINEACIONES_NORMA, 0);
    EXPECT_NE(n.find("Norma de hormig\xA2n: 5"), std::string::npos) << n;
    EXPECT_NE(n.find("Malla 0 (grupo 0)"), std::string::npos) << n;
}

// A damaged index file is refused by the reader: nothing is listed, no
// listing box is shown, and the box's code comes back to the box.
TEST_F(ListadosLosas, FicheroDanyadoNoSeLista)
{
    std::vector<uint8_t> idx = prueba_ldib_lee(vdefObra.nombre, "idx");
    ASSERT_GT(idx.size(), 4u);
    idx.resize(idx.size() - 4);
    prueba_ldib_escribe(vdefObra.nombre, "idx", idx);
    EXPECT_EQ(listado(LOSALIST_ALINEACIONES, 1), "");
    losalist_registra();
    s_visto.clear();
    di_PonObservadorListado([](qdlog, qevt) -> int16_t {
        s_visto = "caja";
        return 1;
    });
    EXPECT_EQ(opl_ejecuta_listado(17, 0, nullptr), 0);   // the reader's report answered, the box again
    EXPECT_EQ(s_visto, "");
}

// Registered, the slots answer for the job's files; the listing is shown
// in the listing box and its work file deleted.
TEST_F(ListadosLosas, ServiciosRegistradosYCaja)
{
    EXPECT_EQ(opl_servicios()->losas_mallas, nullptr);
    losalist_registra();
    const opl_servicios_t *s = opl_servicios();
    ASSERT_NE(s->losas_alineaciones, nullptr);
    EXPECT_TRUE(s->losas_resultados_completos(&vdefObra));
    EXPECT_TRUE(oplistad_hay_resultados_losas(&vdefObra));
    s_visto.clear();
    di_PonObservadorListado([](qdlog, qevt) -> int16_t {
        char *r = opath_fichero_tmp(vdefObra.nombre, "X");
        char sis[VELK_MAX_PATH];
        vdir_ruta_sistema(r, sis, sizeof sis);
        cad_libera(r);
        std::error_code e;
        for (const auto &f : std::filesystem::directory_iterator(std::filesystem::path(sis).parent_path(), e))
            if (f.path().filename().string().rfind(LOSALIST_PREFIJO, 0) == 0) s_visto = UnidadPrueba::lee(f.path());
        return 1;
    });
    unidad.pon("VELKTEST", "1");
    pantalla_planta_t pantalla;
    pantalla_planta_abre(&pantalla);
    cajas_abre();
    s->losas_mallas(nullptr);   // no floor: group 0
    cajas_cierra();
    pantalla_planta_cierra(&pantalla);
    EXPECT_NE(s_visto.find("Malla 0 (grupo 0)"), std::string::npos) << s_visto;
    EXPECT_NE(s_visto.find(msg_texto(LOSALIST_CATALOGO, 136)), std::string::npos) << s_visto;
    char *ali = lc_nombre_fichero_ls(vdefObra.nombre, "ali");
    vdir_borra_fichero(ali);
    cad_libera(ali);
    EXPECT_FALSE(s->losas_resultados_completos(&vdefObra));
}

}  // namespace
