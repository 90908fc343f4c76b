// The CIRSOC seismic dialog: the live-load presets, the damping redrawing
// the graph and refused past its range, and a term of another zone
// changing the zone texts and the spectrum.
#include <gtest/gtest.h>

#include "dgsiscir.h"
#include "listaitm.h"
#include "prueba_dialogos_sismo.h"
#include "sismocal.h"
#include "velkdir.h"

namespace {

// Runs the CIRSOC dialog from scripted steps against a small zone table written by the fixture,
// then checks the job's seismic record and the texts noted along the way. The steps handed to abre
// are lambdas without captures, so what they observe travels to the test body in static variables,
// and the static vectors are cleared first because they outlive a run. The spectrum check
// recomputes the curve with sismocal and compares it with the points the dialog would draw.
class Cirsoc : public PruebaDialogosSismo {
protected:
    void SetUp() override
    {
        PruebaDialogosSismo::SetUp();
        // After the version line comes the number of provinces, then each province with its number
        // of terms followed by those terms. The number before a term is its zone: Capital is in 4
        // and Lavalle in 3.
        const char *tabla = "0 ; version\n2\n2 Mendoza\n4 Capital\n3 Lavalle\n1 Jujuy\n1 Humahuaca\n";
        vdir_crea_ruta("/usr/VELK/CONFIG/CIRSOC.LCS", FALSO);
        FILE *f = lc_fopen("/usr/VELK/CONFIG/CIRSOC.LCS", "wb", "prueba", __LINE__);
        lc_fwrite(tabla, 1, strlen(tabla), f, "prueba", __LINE__);
        lc_fclose(f);
        sismo()->sismo = SIS_CIRSOC;
        // Province 0 and term 0 select Capital (Mendoza), the zone 4 start that the tests below
        // expect.
        sismo()->sismo_CIRSOC.provincia = 0;
        sismo()->sismo_CIRSOC.termino = 0;
        sismo()->sismo_CIRSOC.amortiguamiento = 5;
        sismo()->sismo_CIRSOC.terreno = 1;
    }
    // One character for each radio from 17 to 21, so "01000" means that 18 alone is marked.
    static std::string radios()
    {
        std::string r;
        for (int16_t id = 17; id <= 21; id++) r += dlg_ItemMarcado(it(id)) ? '1' : '0';
        return r;
    }
    static void mismo_espectro(uint16_t zona, int32_t terreno, double amort)
    {
        array_t *p = nullptr, *e = sismocal_espectro_cirsoc(zona, terreno, amort);
        int16_t sel;
        dgsismo_puntos_espectro(dlg(), it(38), &p, &sel);
        // Takes this query back out of the redraw count, so that checking the curve does not pass
        // for a redraw by the dialog.
        datos()->redibujos--;
        ASSERT_EQ(arr_GetNumElementos(p), arr_GetNumElementos(e));
        for (uint32_t i = 0; i < arr_GetNumElementos(p); i++) {
            double x, y, ex, ey;
            arr_GetPunto2D(p, i, &x, &y);
            arr_GetPunto2D(e, i, &ex, &ey);
            EXPECT_DOUBLE_EQ(y, ey) << i;
        }
        arr_Destruir(p);
        arr_Destruir(e);
    }
};

// 0.2496 shows as 0.25 with radio 18 and is then exactly 0.25; 0.6 unmarks
// every preset; 0.75 marks radio 20.
TEST_F(Cirsoc, PresetsDeSobrecarga)
{
    sismo()->coef_permanencia_sobrecarga = 0.2496;
    static std::vector<std::string> vistos;
    vistos.clear();
    static double guardado;
    EXPECT_EQ(abre({[] {
                        vistos.push_back(texto(15) + "|" + radios());
                        // Read from the record before anything is typed, which shows that opening
                        // the dialog already replaced 0.2496 by 0.25.
                        guardado = datos()->sismo->coef_permanencia_sobrecarga;
                        escribe(15, "0.6");
                        vistos.push_back(radios());
                        escribe(15, "0.75");
                        vistos.push_back(radios());
                        dlg_TerminaDlog(1);
                    }}),
              1);
    EXPECT_EQ(guardado, 0.25);
    EXPECT_EQ(vistos, (std::vector<std::string>{"0.25|01000", "00000", "00010"}));
}

// The damping from 5 to 2 redraws the graph with it; 5.4 is refused.
TEST_F(Cirsoc, Amortiguamiento)
{
    static int32_t r0, r1;
    EXPECT_EQ(abre({[] {
                        r0 = datos()->redibujos;
                        escribe(26, "2");
                    },
                    [] {
                        // The count is noted before mismo_espectro touches it.
                        r1 = datos()->redibujos;
                        mismo_espectro(4, 1, 2.0);
                        escribe(26, "5.4");
                    },
                    [] { dlg_TerminaDlog(1); }}),
              1);
    EXPECT_GT(r1, r0);
    EXPECT_EQ(sismo()->sismo_CIRSOC.amortiguamiento, 2);
    EXPECT_EQ(cajas_con(sismo_texto(18)), 1);
}

// A term of another zone accepted in the selection changes the zone number,
// the zone text and the spectrum.
TEST_F(Cirsoc, TerminoDeOtraZona)
{
    static std::vector<std::string> vistos;
    vistos.clear();
    EXPECT_EQ(abre({[] {
                        vistos.push_back(texto(3) + "|" + texto(4) + "|" + texto(5));
                        pulsa(3);
                    },
                    [] {
                        // This step acts on the selection opened by pulsa(3): row 1 is Lavalle,
                        // and ending it returns to the main dialog for the last step.
                        li_SetCeldaActual(it(2), 1, 0);
                        pulsa(2);
                        dlg_TerminaDlog(1);
                    },
                    [] {
                        vistos.push_back(texto(3) + "|" + texto(4) + "|" + texto(5));
                        mismo_espectro(3, 1, 5.0);
                        dlg_TerminaDlog(1);
                    }}),
              1);
    const std::string zona = sismo_texto(32);
    EXPECT_EQ(vistos, (std::vector<std::string>{"Capital (Mendoza)|" + zona + ": 4|" + sismo_texto(6),
                                                "Lavalle (Mendoza)|" + zona + ": 3|" + sismo_texto(5)}));
    EXPECT_EQ(sismo()->sismo_CIRSOC.termino, 1);
}

}  // namespace
