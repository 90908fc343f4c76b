// The second-order effects dialog and the amplification coefficients
// dialog it opens: the factor's range, the check box, the text of code 5,
// cancelling; the amplified concrete combinations of two jobs worked by
// hand, the rows shown, scrolling, the previous and next buttons, and the
// messages of jobs without results, without horizontal hypotheses or
// without any amplified combination.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "acciones.h"
#include "combinac.h"
#include "convers.h"
#include "dgcfampl.h"
#include "dgefcsgn.h"
#include "dgsisnsr.h"
#include "dlgextns.h"
#include "dlgscrol.h"
#include "gammaz.h"
#include "liscpart.h"
#include "prueba_coefcomb.h"
#include "prueba_dialogos_sismo.h"
#include "recurgen.h"
#include "velkdir.h"

namespace {

class EfectosSegundoOrden : public PruebaDialogosSismo {
protected:
    void TearDown() override
    {
        cmb_Cierra();
        PruebaDialogosSismo::TearDown();
    }
    static bool visible(int16_t id) { return dlg_ItemVisible(it(id)) != FALSO; }
    static int16_t efectos(const std::vector<std::function<void()>> &pasos, int32_t norma, BOOL *con, double *f)
    {
        return corre(pasos, [&] { return dgefcsgn_dialogo(nullptr, nullptr, norma, "/LISTADO.TXT", con, f); });
    }
};

// The wind job: permanent and live loads (fronts 0, 1), wind and its
// opposite on front 2; moment ratios 0.1 and 0.2.  Rows: (1.35, 1.5, 1.5,
// 0) has theta 0.135 + 0.3; (1, 1.5, 0, 0) no wind, not amplified; (1, 0,
// 0, 1.5) theta 0.1 on a wind factor of -1.5.
datosCalc_t *trabajo_viento(double r0, double r1)
{
    datosCalc_t *d = datos_viento();
    resultados_estab(d->estab_global, {{r0}, {r1}});
    escribe_libreria("11200000", CMB_HORMIGON, {{1.35, 1.5, 1.5, 0.}, {1., 1.5, 0., 0.}, {1., 0., 0., 1.5}});
    grupocmb_inicia(d, 1, 1, 1, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
    return d;
}

}  // namespace

TEST_F(EfectosSegundoOrden, ElFactorSeAdmiteEntre0_3Y4YSoloAlAceptar)
{
    BOOL con = CIERTO;
    double f = 1.5;
    std::vector<std::string> vistos;
    EXPECT_EQ(efectos({[&] {
                           vistos.push_back(texto(5));
                           escribe(5, "5");
                           vistos.push_back(texto(5));
                           escribe(5, "0.3");
                           vistos.push_back(texto(5));
                           escribe(5, "4.0");
                           vistos.push_back(texto(5));
                           vistos.push_back(di_TextoDeItem(it(2)));
                           dlg_TerminaDlog(1);
                       }},
                      3, &con, &f),
              1);
    EXPECT_EQ(vistos, (std::vector<std::string>{"1.5", "1.5", "0.3", "4", entpil2(836)}));
    EXPECT_EQ(f, 4.0);
    EXPECT_TRUE(con);
    // Unmarked: the factor hidden and kept; code 5 adds its paragraph.
    bool oculto = false;
    std::string texto5;
    EXPECT_EQ(efectos({[&] {
                           dlg_MarcaItem(it(3), FALSO);
                           pulsa(3);
                           oculto = !visible(4) && !visible(5);
                           texto5 = di_TextoDeItem(it(2));
                           dlg_TerminaDlog(1);
                       }},
                      5, &con, &f),
              1);
    EXPECT_TRUE(oculto);
    EXPECT_EQ(texto5, entpil2(836) + "\n" + entpil2(1590));
    EXPECT_FALSE(con);
    EXPECT_EQ(f, 4.0);
    // Cancelled after changes: both as they were.
    EXPECT_EQ(efectos({[&] {
                           dlg_MarcaItem(it(3), CIERTO);
                           pulsa(3);
                           escribe(5, "2");
                           dlg_TerminaDlog(0);
                       }},
                      3, &con, &f),
              0);
    EXPECT_FALSE(con);
    EXPECT_EQ(f, 4.0);
}

TEST_F(EfectosSegundoOrden, ElBotonDeUnDialogoSismicoAbreElDialogo)
{
    rssismo_pon_dialogo_efectos(dgefcsgn_dialogo);
    sismo()->con_factor_desplazamientos = FALSO;
    sismo()->factor_desplazamientos = 1.0;
    corre({[] { pulsa(1); },
           [] {
               dlg_MarcaItem(it(3), CIERTO);
               pulsa(3);
               escribe(5, "1.25");
               dlg_TerminaDlog(1);
           },
           [] { dlg_TerminaDlog(1); }},
          [&] { return dgsisnsr_dialogo(tabla_, &calc_, "/LISTADO.TXT", CIERTO, FALSO, CIERTO); });
    EXPECT_TRUE(sismo()->con_factor_desplazamientos);
    EXPECT_EQ(sismo()->factor_desplazamientos, 1.25);
}

TEST_F(EfectosSegundoOrden, LasCombinacionesAmplificadasDeUnaObraConViento)
{
    datosCalc_t *d = trabajo_viento(0.1, 0.2);
    CoefsComb sin = {}, con = {};
    ASSERT_EQ(dgcfampl_calcula(d, nullptr, &sin, &con), 2);
    const double a = 1. / (1. - 0.435), b = 1. / 0.9;
    const std::vector<double> esperado_sin = {1.35, 1.5, 1.5, 0., 1., 0., 0., 1.5};
    const std::vector<double> esperado_con = {1.35, 1.5, 1.5 * a, 0., 1., 0., 0., 1.5 * b};
    ASSERT_EQ(sin.numHipTotal, 4);
    for (size_t k = 0; k < 8; k++) {
        EXPECT_NEAR(sin.coef[k], esperado_sin[k], 1e-12) << k;
        EXPECT_NEAR(con.coef[k], esperado_con[k], 1e-12) << k;
    }
    obcmb_libera_coefs_comb(&sin);
    obcmb_libera_coefs_comb(&con);
    char t[64];
    dgcfampl_texto_valor(1.5, 1.5 * a, t, sizeof t);
    EXPECT_STREQ(t, " 1.500x1.7699=  2.655");
    dgcfampl_texto_valor(0., 0., t, sizeof t);
    EXPECT_STREQ(t, " 0.000");

    // The dialog: 4 rows, the others hidden, the frame fitted to them with
    // the buttons one row below, the dialog sized and centred; previous
    // hidden on the first, next on the last.
    std::vector<std::string> vistos;
    std::vector<bool> botones;
    std::vector<int16_t> filas;
    int centro = 99;
    bool bajo = false;
    auto celda = [](int16_t id, bool alto_de) {
        int16_t f, c, a, w;
        dlg_SeleccionaFuente(dlg());
        res_RectACelda(it(id), &f, &c, &a, &w);
        return alto_de ? a : f;
    };
    auto fila = [&](int16_t id) { return celda(id, false); };
    auto alto = [&](int16_t id) { return celda(id, true); };
    corre({[&] {
               for (int16_t id : {25, 26, 27, 28}) vistos.push_back(texto(id));
               vistos.push_back(texto(3));
               botones = {visible(1), visible(2), visible(10), visible(11), visible(29), visible(41)};
               filas = {fila(40), alto(40), fila(0), fila(42)};
               centro = (dlg()->rect.left + dlg()->rect.right) / 2 - d_XSIZE() / 2;
               bajo = dlg()->rect.bottom - dlg()->rect.top < d_YSIZE() / 2;
               GuionPrueba::clic_id(2);   // the next button's picture
           },
           [&] {
               for (int16_t id : {25, 28}) vistos.push_back(texto(id));
               vistos.push_back(texto(4));
               botones.push_back(visible(1));
               botones.push_back(visible(2));
               dlg_TerminaDlog(1);
           }},
          [&] {
              dgcfampl_dialogo(d, nullptr, "/LISTADO.TXT");
              return (int16_t)0;
          });
    EXPECT_EQ(cajas_con(entpil2(865)), 1);
    ASSERT_EQ(vistos.size(), 8u);
    EXPECT_EQ(vistos[0], " 1.350");
    EXPECT_EQ(vistos[2], " 1.500x1.7699=  2.655");
    EXPECT_EQ(vistos[3], " 0.000");
    EXPECT_EQ(vistos[4], "Combinaciones amplificadas: 2");
    EXPECT_EQ(vistos[5], " 1.000");
    EXPECT_EQ(vistos[6], " 1.500x1.1111=  1.667");
    EXPECT_EQ(vistos[7], "2");
    EXPECT_EQ(botones, (std::vector<bool>{false, true, true, false, false, false, true, false}));
    EXPECT_EQ(filas, (std::vector<int16_t>{2, 4, 7, 7}));
    EXPECT_LE(std::abs(centro), 1);
    EXPECT_TRUE(bajo);
    datcalc_libera(d);
}

TEST_F(EfectosSegundoOrden, VeinteColumnasSeRecorrenConLaBarra)
{
    datsismo_t *s = nullptr;
    datosCalc_t *d = datos_dinamicos(&s, FALSO, 16);
    ASSERT_EQ(obcmb_numHipRealDinamicas(d), 1);
    ASSERT_EQ(d->numModos, 16);
    ASSERT_EQ(d->numHipotesisRealEstaticas, 4);
    resultados_estab(d->estab_global, {{0.1}, {0.2}});
    escribe_libreria("11210000", CMB_HORMIGON, {{1.35, 1.5, 1.5, 0., 0.}});
    grupocmb_inicia(d, 1, 1, 1, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
    std::vector<std::string> nombres;
    bool barra = false, ultima = false;
    corre({[&] {
               barra = visible(41);
               ultima = visible(21) && visible(39);
               nombres.push_back(texto(7));
               scr_SetPosicion(dlg(), it(41), 5);
               pulsa(41);
               nombres.push_back(texto(7));
               nombres.push_back(texto(39));
               dlg_TerminaDlog(1);
           }},
          [&] {
              dgcfampl_dialogo(d, s, "/LISTADO.TXT");
              return (int16_t)0;
          });
    EXPECT_TRUE(barra);
    EXPECT_TRUE(ultima);
    ASSERT_EQ(nombres.size(), 3u);
    EXPECT_NE(nombres[0], nombres[1]);
    EXPECT_NE(nombres[1].find(" modo 2"), std::string::npos) << nombres[1];
    EXPECT_EQ(nombres[2], " 0.000");
    datcalc_libera(d);
    datsismo_libera(&s);
}

TEST_F(EfectosSegundoOrden, SinResultadosSinHorizontalesOSinAmplificacionSoloHayMensajes)
{
    auto abre = [&](const datosCalc_t *d) {
        cajas_mostradas.clear();
        corre({}, [&] {
            dgcfampl_dialogo(d, nullptr, "/LISTADO.TXT");
            return (int16_t)0;
        });
        std::vector<std::string> r;
        for (uint16_t n : {863, 864, 865, 877})
            if (cajas_con(entpil2(n)) > 0) r.push_back(std::to_string(n));
        return r;
    };
    EXPECT_EQ(abre(nullptr), std::vector<std::string>{"863"});
    datosCalc_t *sinResultados = datos_viento();
    EXPECT_EQ(abre(sinResultados), std::vector<std::string>{"863"});
    datcalc_libera(sinResultados);
    datosCalc_t *estatica = datcalc_crea();
    datcalc_anyade_hipotesis(estatica, 0, 1., 0., FALSO, 0.);
    datcalc_anyade_hipotesis(estatica, 1, 1., 0., FALSO, 0.);
    EXPECT_EQ(abre(estatica), (std::vector<std::string>{"864", "865"}));
    datcalc_libera(estatica);
    datosCalc_t *unos = trabajo_viento(0., 0.);
    EXPECT_EQ(abre(unos), (std::vector<std::string>{"865", "877"}));
    datcalc_libera(unos);
}

// An unstable combination (theta 1.35 x 0.5 + 1.5 x 0.3 >= 1) shows the
// instability warning and refuses the values: no table, no dialog, no end
// of the program, the calculation data as it was.
TEST_F(EfectosSegundoOrden, UnaCombinacionInestableAvisaYNoDaValores)
{
    datosCalc_t *d = trabajo_viento(0.5, 0.3);
    CoefsComb sin = {}, con = {};
    char *t908 = msg_expande_entorno("#908#");
    ASSERT_NE(t908, nullptr);
    cad_oem_a_ansi(t908, 1);   // as the box shows it
    const std::string aviso = t908;
    msg_libera(t908);
    ASSERT_FALSE(aviso.empty());
    // the warning's boxes since the last call, in the engine's boxes or the platform's
    int antes = 0;
    auto avisos = [&] {
        int k = cajas_con(aviso);
        for (int i = antes; i < plat_caja_num_mostradas(); i++)
            if (std::string(plat_caja_mostrada(i)->texto).find(aviso) != std::string::npos) k++;
        cajas_mostradas.clear();
        antes = plat_caja_num_mostradas();
        return k;
    };
    avisos();
    EXPECT_EQ(dgcfampl_calcula(d, nullptr, &sin, &con), 0);
    EXPECT_EQ(sin.coef, nullptr);
    EXPECT_EQ(con.coef, nullptr);
    EXPECT_EQ(avisos(), 1);

    bool dialogo = false;
    corre({[&] {
              dialogo = true;
              dlg_TerminaDlog(1);
          }},
          [&] {
              dgcfampl_dialogo(d, nullptr, "/LISTADO.TXT");
              return (int16_t)0;
          });
    EXPECT_FALSE(dialogo);
    EXPECT_EQ(cajas_con(entpil2(877)), 0);
    EXPECT_EQ(avisos(), 1);
    datcalc_libera(d);
}

// The listing button writes the gamma-Z listing into the temporary file,
// shows it in the listing box and deletes the file.
static std::string s_listado_visto;
static std::string s_fichero_visto;   // the work file the listing box showed (system path)

// The work files of prefix in the suite's temporary folder (system paths).
static std::vector<std::string> ficheros_trabajo(const char *prefijo)
{
    std::vector<std::string> v;
    char sis[1024];
    vdir_ruta_sistema("\\usr\\VELK\\TEMPORAL\\X", sis, sizeof sis);
    std::error_code e;
    for (const auto &f : std::filesystem::directory_iterator(std::filesystem::path(sis).parent_path(), e))
        if (f.path().filename().string().rfind(prefijo, 0) == 0) v.push_back(f.path().string());
    return v;
}
// The listing box's observer: the one work file of prefix there, read.
static void lee_listado_visto(const char *prefijo)
{
    if (!s_listado_visto.empty()) return;
    const std::vector<std::string> v = ficheros_trabajo(prefijo);
    if (v.size() != 1) return;
    s_fichero_visto = v[0];
    FILE *f = fopen(v[0].c_str(), "rb");
    if (f == NULL) return;
    for (int c; (c = fgetc(f)) != EOF;) s_listado_visto.push_back((char)c);
    fclose(f);
}

TEST_F(EfectosSegundoOrden, ElBotonDeListadoMuestraElListadoGammaZ)
{
    datosCalc_t *d = trabajo_viento(0.1, 0.2);
    d->estab_global->momentos.viento[0] = 100.;
    s_listado_visto.clear();
    s_fichero_visto.clear();
    di_PonObservadorListado([](qdlog, qevt) -> int16_t {
        lee_listado_visto(GAMMAZ_PREFIJO);
        return 1;
    });
    corre({[&] {
              pulsa(42);
              dlg_TerminaDlog(1);
          }},
          [&] {
              dgcfampl_dialogo(d, nullptr, "/LISTADO.TXT");
              return (int16_t)0;
          });
    di_PonObservadorListado(NULL);
    EXPECT_NE(s_listado_visto.find("COEFICIENTE GAMMA Z"), std::string::npos) << s_listado_visto;
    EXPECT_NE(s_listado_visto.find("1.770"), std::string::npos) << s_listado_visto;
    EXPECT_FALSE(s_fichero_visto.empty());
    EXPECT_TRUE(ficheros_trabajo(GAMMAZ_PREFIJO).empty());   // its own work file, deleted
    datcalc_libera(d);
}

// The modal participation listing likewise: written into its temporary
// file, shown in the listing box and deleted.
TEST_F(EfectosSegundoOrden, ElListadoDeParticipacionSeMuestraYSuFicheroSeBorra)
{
    datsismo_t *s = nullptr;
    datosCalc_t *d = datos_dinamicos(&s, FALSO, 2);
    const auto unidades = Internacional.sistema_unidades;
    Internacional.sistema_unidades = 1;
    conv_carga_textos();
    s_listado_visto.clear();
    s_fichero_visto.clear();
    di_PonObservadorListado([](qdlog, qevt) -> int16_t {
        lee_listado_visto(LISCPART_PREFIJO);
        return 1;
    });
    liscpart_listado(d->coefParticipacion, s, FALSO, "Obra de prueba", NULL, "/LISTADO.TXT");
    di_PonObservadorListado(NULL);
    EXPECT_NE(s_listado_visto.find("Obra de prueba"), std::string::npos) << s_listado_visto;
    EXPECT_NE(s_listado_visto.find("COEFICIENTES DE PARTICIPACION"), std::string::npos) << s_listado_visto;
    EXPECT_FALSE(s_fichero_visto.empty());
    EXPECT_TRUE(ficheros_trabajo(LISCPART_PREFIJO).empty());
    conv_libera_textos();
    Internacional.sistema_unidades = unidades;
    datcalc_libera(d);
    datsismo_libera(&s);
}
