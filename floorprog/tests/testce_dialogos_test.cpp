// Tests of the dialog pass of the test options on the panel editing's test
// job: with the question answered yes the pass opens its dialogs one after
// the other (each left at once) and names what the job lacks; answered no,
// or without its option, it opens none.
#include "testce.h"

#include "dgdatuni.h"

#include <algorithm>
#include <string>
#include <vector>

#include "../panyos/tests/prueba_panyos_obra.h"
#include "plat_entrada.h"
#include "prueba_informes.h"

namespace {

class PasoDeDialogos : public PanyosObra {
protected:
    void SetUp() override
    {
        PanyosObra::SetUp();
        testce_inicia();
        vdefObra.calculada = CIERTO;
    }
    void TearDown() override
    {
        vdefObra.calculada = FALSO;
        testce_inicia();
        PanyosObra::TearDown();
    }
    // The pass run with the question answered by the key given; the texts
    // of the warning boxes it showed.
    static std::vector<std::string> corre(uint16_t tecla, BOOL *corrida)
    {
        // A laid-out plan screen: the panel dialogs highlight their panel.
        pantalla_planta_t pantalla;
        pantalla_planta_abre(&pantalla);
        res_InicRecursos(UNI_RECURSOS_UNIDIR, 1);
        conv_carga_textos();
        std::vector<std::string> r;
        {
            GuionPrueba guion;
            guion.instala(bucle_GetVentanaPrincipal());
            guion.paso([tecla] { plat_entrada_tecla(tecla); });
            // Every dialog the pass opens is noted and left.
            s_dialogos.clear();
            for (int i = 0; i < 40; i++)
                guion.paso([] {
                    qdlog q = dlg_GetDlogPtr();
                    if (q == nullptr) return;
                    s_dialogos.push_back(q->id);
                    dlg_TerminaDlog(0);
                });
            r = prueba_informes([&] { *corrida = testce_dialogos(ope_GrupoActual); });
        }
        conv_libera_textos();
        res_CierraRecursos();
        pantalla_planta_cierra(&pantalla);
        return r;
    }
    static inline std::vector<int16_t> s_dialogos;
    static bool hay(const std::vector<std::string> &cajas, const std::string &texto)
    {
        for (const std::string &c : cajas)
            if (c.find(texto) != std::string::npos) return true;
        return false;
    }
};

TEST_F(PasoDeDialogos, AbreLosDialogosDeLaObra)
{
    BOOL corrida = FALSO;
    EXPECT_FALSE(testce_dialogos(ope_GrupoActual));   // option off: nothing
    ASSERT_TRUE(testce_lee_opcion("DIALOGOS"));
    std::vector<std::string> cajas = corre(PLAT_VK_RETURN, &corrida);
    EXPECT_TRUE(corrida);
    EXPECT_TRUE(hay(cajas, "La obra no tiene CARGAS"));
    EXPECT_TRUE(hay(cajas, "La obra no tiene ningun reticular"));
    EXPECT_FALSE(hay(cajas, "losa maciza"));          // the solid slabs' dialog opened
    EXPECT_FALSE(hay(cajas, "unidirreccional"));
    EXPECT_TRUE(hay(cajas, "no disponibles"));
    // The one-way panel's data went to its dialog.
    EXPECT_NE(std::find(s_dialogos.begin(), s_dialogos.end(), DGDATUNI_DIALOGO), s_dialogos.end());

    prueba_pa_llamadas.clear();
    cajas = corre(PLAT_VK_ESCAPE, &corrida);   // no: the pass opens nothing
    EXPECT_TRUE(corrida);
    EXPECT_TRUE(cajas.empty());
    EXPECT_TRUE(prueba_pa_llamadas.empty());
    EXPECT_TRUE(s_dialogos.empty());
}

}  // namespace
