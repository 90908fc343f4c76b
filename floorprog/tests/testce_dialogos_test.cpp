// Tests of the dialog pass of the test options on the panel editing's test
// job: with the question answered yes the pass opens its dialogs one after
// the other (each left at once) and names what the job lacks; answered no,
// or without its option, it opens none.  Every dialog is left by its
// cancel, so the job's options, its beam divisors and its deflection limits
// come out as they went in.
#include "testce.h"

#include "cuanmin.h"
#include "datosobr.h"
#include "dgflecha.h"
#include "dibsec.h"
#include "dopj.h"
#include "dgdatuni.h"
#include "dgmomin.h"
#include "dglimfle.h"
#include "dgtablo.h"
#include "dgtabaco.h"
#include "dgtpanta.h"
#include "dgtarpi.h"
#include "dgtpiel.h"
#include "dgtvest.h"
#include "dgtviga.h"
#include "dgtreti.h"
#include "eav.h"
#include "oeav.h"
#include "dgtuni.h"
#include "limflech.h"
#include "opcflo.h"
#include "opcpanyo.h"
#include "pl2dlg.h"

#include <algorithm>
#include <cstdio>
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
        oeav_reinicia();   // the errors dialog is kept loaded between runs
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
            for (int i = 0; i < 90; i++)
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
    // The job's slab-panel options as their file holds them.
    static std::string opciones_obra()
    {
        char *buf = nullptr;
        size_t n = 0;
        FILE *f = open_memstream(&buf, &n);
        opcpanyo_serializa(vdefObra.datosRes.opcPanyos, f, CIERTO, CIERTO);
        fclose(f);
        std::string r(buf, n);
        free(buf);
        return r;
    }
    // The beam divisors and the deflection limits, as numbers.
    static std::vector<double> divisores_y_flechas()
    {
        std::vector<double> r = {(double)fvi_divisor_pl2(0), (double)fvi_divisor_pl2(1), (double)fvi_divisor_min(0),
                                 (double)fvi_divisor_min(1)};
        limites_flecha *l = limflech_crea();
        limflech_lee_graba(l, FALSO);
        r.push_back(l->comprobar_instantanea);
        for (const limflech_bloque_t &b : l->bloque) {
            r.push_back(b.comprobar);
            r.push_back(b.absoluta_cm);
            r.push_back(b.relativa_1);
            r.push_back(b.suma_relativa_1_cm);
            r.push_back(b.relativa_2);
        }
        limflech_libera(l);
        return r;
    }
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
    ASSERT_NE(vdefObra.datosRes.opcPanyos, nullptr);
    {   // deflection limits on file for the dialog to show
        limites_flecha *l = limflech_crea();
        l->comprobar_instantanea = 1;
        for (int i = 0; i < LIMFLECH_BLOQUES; i++) {
            l->bloque[i] = {(int16_t)(i % 2), 1.5 + i, (uint16_t)(250 + i), 0.5 * i, (uint16_t)(500 + i)};
        }
        ASSERT_TRUE(limflech_lee_graba(l, CIERTO));
        limflech_libera(l);
    }
    const std::string opciones = opciones_obra();
    ASSERT_NE(vdefObra.datosRes.opcVigas, nullptr);
    const double torsion = vdefObra.datosRes.opcVigas->torsion_largas;
    const std::vector<double> divisores = divisores_y_flechas();
    const int colorError = eavColorVigaError, colorTocada = eavColorVigaTocada;
    std::vector<std::string> cajas = corre(PLAT_VK_RETURN, &corrida);
    EXPECT_TRUE(corrida);
    EXPECT_TRUE(hay(cajas, "La obra no tiene CARGAS"));
    EXPECT_TRUE(hay(cajas, "La obra no tiene ningun reticular"));
    EXPECT_FALSE(hay(cajas, "losa maciza"));          // the solid slabs' dialog opened
    EXPECT_FALSE(hay(cajas, "unidirreccional"));
    EXPECT_TRUE(hay(cajas, "no disponibles"));
    // The job's slab and wall tables went to their editors, one a kind.
    EXPECT_EQ(std::count(s_dialogos.begin(), s_dialogos.end(), DGTABLO_DIALOGO), 4);
    EXPECT_EQ(std::count(s_dialogos.begin(), s_dialogos.end(), DGTRETI_DIALOGO), 2);
    EXPECT_EQ(std::count(s_dialogos.begin(), s_dialogos.end(), DGTUNI_DIALOGO), 1);
    EXPECT_EQ(std::count(s_dialogos.begin(), s_dialogos.end(), DGTABACO_DIALOGO), 2);
    EXPECT_EQ(std::count(s_dialogos.begin(), s_dialogos.end(), DGTPANTA_DIALOGO), 2);
    // the two punching tables and the skin-bar table of every beam series
    EXPECT_EQ(std::count(s_dialogos.begin(), s_dialogos.end(), DGTPIEL_DIALOGO),
              2 + vdefObra.datosRes.VigasNormales.numSeries + vdefObra.datosRes.VigasCimentacion.numSeries);
    // the column table, and the bar tables (five kinds) and the stirrup table
    // of every beam series
    EXPECT_EQ(std::count(s_dialogos.begin(), s_dialogos.end(), DGTARPI_DIALOGO), 1);
    EXPECT_EQ(std::count(s_dialogos.begin(), s_dialogos.end(), DGTVIGA_DIALOGO),
              5 * (vdefObra.datosRes.VigasNormales.numSeries + vdefObra.datosRes.VigasCimentacion.numSeries));
    EXPECT_EQ(std::count(s_dialogos.begin(), s_dialogos.end(), DGTVEST_DIALOGO),
              vdefObra.datosRes.VigasNormales.numSeries + vdefObra.datosRes.VigasCimentacion.numSeries);
    // The sections' options dialog was opened, and its cancel left the
    // command's state alone.
    EXPECT_NE(std::find(s_dialogos.begin(), s_dialogos.end(), 286), s_dialogos.end());
    EXPECT_EQ(s_modo, 0);
    // The one-way panel's data went to its dialog.
    EXPECT_NE(std::find(s_dialogos.begin(), s_dialogos.end(), DGDATUNI_DIALOGO), s_dialogos.end());
    // The options menu's dialogs, the compact minimum moments and the
    // deflection limits, in this order, before the panels' dialogs.
    const std::vector<int16_t> orden = {CUANMIN_DIALOGO,
                                        CUANMIN_DIALOGO_ALVEOPLACA,
                                        FORUSUAL_DIALOGO,
                                        FORUSUAL_DIALOGO,
                                        OPA_DIALOGO_LONGITUDES,
                                        DGMOMIN_DIALOGO,
                                        DOPJ_DIALOGO_ARMADO,
                                        DOPJ_DIALOGO_UCORT,
                                        DOPJ_DIALOGO_ARMPIEL,
                                        DOPJ_DIALOGO_ESTRIBOS,
                                        DOPJ_DIALOGO_TORSION,
                                        DOPJ_DIALOGO_ARMADO_TORSION,
                                        DGFLECHA_DIALOGO,
                                        PL2DLG_DIALOGO,
                                        DLF_DIALOGO,
                                        DGDATUNI_DIALOGO};
    auto desde = s_dialogos.begin();
    for (int16_t id : orden) {
        desde = std::find(desde, s_dialogos.end(), id);
        ASSERT_NE(desde, s_dialogos.end()) << "dialog " << id << " not opened in order";
        ++desde;
    }
    // The beam errors dialog on the floor's first beam, then the colours.
    const auto errores = std::find(s_dialogos.begin(), s_dialogos.end(), OEAV_DIALOGO_ERRORES);
    ASSERT_NE(errores, s_dialogos.end());
    EXPECT_NE(std::find(errores, s_dialogos.end(), OEAV_DIALOGO_COLORES), s_dialogos.end());
    EXPECT_EQ(eavColorVigaError, colorError);
    EXPECT_EQ(eavColorVigaTocada, colorTocada);
    // Each left by its cancel: nothing of the job changed.
    EXPECT_EQ(opciones_obra(), opciones);
    EXPECT_DOUBLE_EQ(vdefObra.datosRes.opcVigas->torsion_largas, torsion);
    EXPECT_EQ(divisores_y_flechas(), divisores);

    prueba_pa_llamadas.clear();
    cajas = corre(PLAT_VK_ESCAPE, &corrida);   // no: the pass opens nothing
    EXPECT_TRUE(corrida);
    EXPECT_TRUE(cajas.empty());
    EXPECT_TRUE(prueba_pa_llamadas.empty());
    EXPECT_TRUE(s_dialogos.empty());
}

}  // namespace
