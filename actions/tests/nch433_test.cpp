// The NCh433 seismic dialog and its commune selection: the locality shown
// with its zone and acceleration, another region choosing its first
// commune, cancel and re-clicks changing nothing, a double click accepting,
// a stored commune or region beyond the table at entry, and R0 rounded and refused.
#include <gtest/gtest.h>

#include "dgsisnch.h"
#include "listaitm.h"
#include "prueba_dialogos_sismo.h"
#include "sismocal.h"
#include "velkdir.h"

namespace {

class Nch433 : public PruebaDialogosSismo {
protected:
    void SetUp() override
    {
        PruebaDialogosSismo::SetUp();
        const char *tabla = "0 ; version\n2\n2 Metropolitana\n2 Santiago\n1 Maipu\n1 Valparaiso\n3 Vina del Mar\n";
        vdir_crea_ruta("/usr/VELK/CONFIG/NCH433.LCS", FALSO);
        FILE *f = lc_fopen("/usr/VELK/CONFIG/NCH433.LCS", "wb", "prueba", __LINE__);
        lc_fwrite(tabla, 1, strlen(tabla), f, "prueba", __LINE__);
        lc_fclose(f);
        sismo()->sismo = SIS_NCH433;
        sismo()->sismo_NCH.region = 0;
        sismo()->sismo_NCH.comuna = 0;
    }
    // In the selection dialog: a click on line lin of list id.
    static void elige_linea(int16_t id, int16_t lin)
    {
        li_SetCeldaActual(it(id), lin, 0);
        pulsa(id);
    }
    static std::string aceleracion(uint16_t zona)
    {
        char t[64];
        snprintf(t, sizeof t, sismo_texto(82).c_str(), sismocal_a0_nch(zona));
        return t;
    }
    static std::string muestra() { return texto(3) + "|" + texto(4) + "|" + texto(5); }
};

// The locality at entry; another region accepted chooses its first commune
// with its zone; the caption, the zone texts and the graph follow.
TEST_F(Nch433, EligeOtraRegion)
{
    static std::vector<std::string> vistos;
    static int32_t redibujos[2];
    vistos.clear();
    const int16_t r = abre({[] {
                                vistos.push_back(muestra());
                                redibujos[0] = datos()->redibujos;
                                pulsa(3);
                            },
                            [] {
                                vistos.push_back(std::to_string(dlg()->id));
                                elige_linea(3, 1);
                                vistos.push_back(std::to_string(h_LineaEdListaItem(it(2))) + "|" +
                                                 std::to_string(datos()->zona));
                                dlg_TerminaDlog(1);
                            },
                            [] {
                                vistos.push_back(muestra());
                                redibujos[1] = datos()->redibujos;
                                dlg_TerminaDlog(1);
                            }});
    EXPECT_EQ(r, 1);
    const std::string region = sismo_texto(60);
    EXPECT_EQ(vistos, (std::vector<std::string>{
                          "Santiago (" + region + " Metropolitana)|" + sismo_texto(86) + "|" + aceleracion(2),
                          std::to_string(DGSISNCH_DIALOGO_COMUNAS), "0|3",
                          "Vina del Mar (" + region + " Valparaiso)|" + sismo_texto(87) + "|" + aceleracion(3)}));
    EXPECT_GT(redibujos[1], redibujos[0]);
    EXPECT_EQ(sismo()->sismo_NCH.region, 1);
    EXPECT_EQ(sismo()->sismo_NCH.comuna, 0);
}

// Another commune and a cancel: the locality and the zone as before; the
// chosen row clicked again changes nothing; a double click accepts.
TEST_F(Nch433, CancelarYDobleClic)
{
    static std::vector<std::string> vistos;
    vistos.clear();
    const int16_t r = abre({[] { pulsa(3); },
                            [] {
                                elige_linea(2, 1);
                                dlg_TerminaDlog(0);
                            },
                            [] {
                                vistos.push_back(muestra() + "|" + std::to_string(datos()->zona));
                                pulsa(3);
                            },
                            [] {
                                elige_linea(3, 0);   // the chosen region: nothing
                                vistos.push_back(std::to_string(datos()->sismo->sismo_NCH.comuna));
                                elige_linea(2, 1);
                                li_Lista(it(2))->DobleClic(dlg(), it(2), 1, 0);
                            },
                            [] {
                                vistos.push_back(std::to_string(dlg()->id) + "|" + texto(4));
                                dlg_TerminaDlog(1);
                            }});
    EXPECT_EQ(r, 1);
    ASSERT_EQ(vistos.size(), 3u);
    EXPECT_EQ(vistos[0], "Santiago (" + sismo_texto(60) + " Metropolitana)|" + sismo_texto(86) + "|" +
                             aceleracion(2) + "|2");
    EXPECT_EQ(vistos[1], "0");
    EXPECT_EQ(vistos[2], std::to_string(DGSISNCH_DIALOGO) + "|" + sismo_texto(85));
    EXPECT_EQ(sismo()->sismo_NCH.comuna, 1);
}

// A commune beyond its region, or a region beyond the table (the table
// changed since the job was saved): one warning naming what was stored and
// the first valid commune, kept only if accepted.
TEST_F(Nch433, LocalidadGuardadaFueraDeLaTabla)
{
    struct Caso {
        const char *nombre;
        uint16_t region, comuna;
        const char *en_la_caja;
        uint16_t region_tomada;
        const char *comuna_tomada;
    };
    static const Caso casos[] = {
        {"comuna fuera de su region", 1, 5, "Valparaiso", 1, "Vina del Mar"},
        {"region fuera de la tabla", 7, 0, "region 8 ", 0, "Santiago"},
        {"region y comuna fuera de la tabla", 40, 9, "region 41 ", 0, "Santiago"},
    };
    for (const Caso &c : casos) {
        for (int16_t final : {0, 1}) {
            SCOPED_TRACE(std::string(c.nombre) + (final ? ", aceptado" : ", cancelado"));
            sismo()->sismo_NCH.region = c.region;
            sismo()->sismo_NCH.comuna = c.comuna;
            cajas_mostradas.clear();
            static std::string caption;
            static int16_t fin_;
            fin_ = final;
            EXPECT_EQ(abre({[] {
                          caption = texto(3);
                          dlg_TerminaDlog(fin_);
                      }}),
                      final);
            ASSERT_EQ(cajas_mostradas.size(), 1u);
            EXPECT_NE(cajas_mostradas[0].find(c.en_la_caja), std::string::npos) << cajas_mostradas[0];
            EXPECT_EQ(caption.substr(0, strlen(c.comuna_tomada)), c.comuna_tomada);
            EXPECT_EQ(sismo()->sismo_NCH.region, final ? c.region_tomada : c.region);
            EXPECT_EQ(sismo()->sismo_NCH.comuna, final ? 0 : c.comuna);
        }
    }
}

// The commune list opened on a region beyond the table (the record changed
// under the dialog): the same warning and the first region shown, the list
// itself never ending the program; cancelled, the record is as stored.
TEST_F(Nch433, ListaAbiertaConRegionFueraDeLaTabla)
{
    for (int16_t final : {0, 1}) {
        SCOPED_TRACE(final ? "aceptado" : "cancelado");
        sismo()->sismo_NCH.region = 1;
        sismo()->sismo_NCH.comuna = 0;
        cajas_mostradas.clear();
        static std::string lineas;
        static int16_t fin_;
        fin_ = final;
        EXPECT_EQ(abre({[] {
                            datos()->sismo->sismo_NCH.region = 7;
                            pulsa(3);
                        },
                        [] {
                            lineas = std::to_string(h_LineaEdListaItem(it(3))) + "|" +
                                     std::to_string(h_LineaEdListaItem(it(2))) + "|" +
                                     std::to_string(li_Lista(it(2))->nlineas);
                            dlg_TerminaDlog(1);
                        },
                        [] { dlg_TerminaDlog(fin_); }}),
                  final);
        ASSERT_EQ(cajas_mostradas.size(), 1u);
        EXPECT_NE(cajas_mostradas[0].find("region 8 "), std::string::npos) << cajas_mostradas[0];
        EXPECT_EQ(lineas, "0|0|2");
        EXPECT_EQ(sismo()->sismo_NCH.region, final ? 0 : 1);
        EXPECT_EQ(sismo()->sismo_NCH.comuna, 0);
    }
}

// R0: 7.26 stored as 7.3, 11.04 refused.
TEST_F(Nch433, FactorR0)
{
    sismo()->sismo_NCH.R0 = 5.0;
    EXPECT_EQ(abre({[] { escribe(24, "11.04"); }, [] { escribe(24, "7.26"); }, [] { dlg_TerminaDlog(1); }}), 1);
    EXPECT_DOUBLE_EQ(sismo()->sismo_NCH.R0, 7.3);
    EXPECT_EQ(cajas_con(sismo_texto(75)), 1);
}

}  // namespace
