// The wall pass of the column design step at the end of the real road: a
// two-column portal of one storey with a basement wall under earth pressure
// is calculated by the driver (TAKRA, NOLTRA, GALEND, KIRVO, KONDRA), all
// ending with 0, and the job read back by the job reader holds the wall's
// reinforcement.  The wall's foot forces, read from GALEND's forces of its
// triangles at the foot, carry the loads worked by hand: its own weight
// under the dead load, and the fill's thrust under the live load less the
// prop the floor gives it, which the columns carry to their feet.  Run
// again, the step designs the wall anew to the same bars.  The reinforcement read back passes the design's own check
// at the wall's nodes.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "compar2d.h"
#include "critarm.h"
#include "esftrian.h"
#include "fichplan.h"
#include "fobra.h"
#include "velkbin.h"
#include "acciones.h"
#include "murobra.h"
#include "murofrnt.h"
#include "obcmbtab.h"
#include "obramat.h"
#include "obrafich.h"
#include "obrapath.h"
#include "obtramo.h"
#include "opccalc.h"
#include "plat_proceso.h"
#include "prueba_modelo.h"
#include "prueba_muro_sotano.h"
#include "velkfrnt.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

const char *const OBRA = "\\OBRAS\\PORTICO.Q8E";
const char *const CARPETA = "OBRAS/PORTICO.TMP/";

class MurosKondra : public PruebaModelo {
protected:
    void SetUp() override
    {
        PruebaModelo::SetUp();
        std::error_code ec = unidad.copia_unidad_entera(VELK_UNIDAD_CONSTRUIDA);
        ASSERT_FALSE(ec) << ec.message();
        std::filesystem::create_directories(unidad.en("OBRAS"));
    }
    std::string toma(const std::string &suite)
    {
        const std::filesystem::path p = unidad.en(suite);
        return std::filesystem::exists(p) ? UnidadPrueba::lee(p) : std::string("<no existe>");
    }
    // Two 0.30 columns at x = 0 and 5 and a beam between them on the one
    // floor (3 m), the wall along Y at x = 2.5 from y = 1 to y = 4, 0.30
    // thick, the fill up to the floor's level in the live-load case.
    muro_t *obra_con_muro(int32_t tipo = MURO_HA_SOTANO)
    {
        grupos({1});
        obra()->cotaCim = 0.0;
        const uint16_t a = columna(0, 0, 1), b = columna(5, 0, 1);
        grupos_.assign(2, nullptr);
        grupos_[0] = planta_de_grupo(0);
        grupos_[1] = planta_de_grupo(1);
        viga(seccion(VPLANA, 0.30, 0.50), {en_planta(a, 0, 0), en_planta(b, 5, 0)});
        muro_t *mu = prueba_muro_sotano(obra(), punto_t{2.5, 1}, punto_t{2.5, 4}, 1, 0.15, 0.15);
        if (tipo != MURO_HA_SOTANO) mur_asigna_tipo(obra(), mu, tipo);
        mur_asigna_referencia("M1", mu);
        hipotesis();
        empmu_pon_indices(mu->empujes, prueba_empuje_relleno(obra(), 1, 3.0, 2.0, 30.0), EMPMU_NINGUNO);
        // the concrete and displacement combinations of the code's library
        obcmb_abre_grupos(obra(), CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
        datosCalc_t *dc = obra()->datosCalc;
        for (auto [tipo, grupo] :
             {std::pair{CMB_DESPLAZAM, &dc->grupoCmbDesplazam}, {CMB_HORMIGON, &dc->grupoCmbHormigon},
              {CMB_ACERO_CON, &dc->grupoCmbAceroCon}, {CMB_ACERO_LAM, &dc->grupoCmbAceroLam},
              {CMB_CIMENTACT, &dc->grupoCmbCimentacT}})
            *grupo = grupocmb_num_grupos(tipo) > 0 ? 1 : 0;
        obcmb_cierra_grupos();
        vdefObra.nombre = cad_duplica(OBRA);
        vdefObra.titulo_1 = cad_duplica("PORTICO");
        obra_graba(&vdefObra);
        for (uint16_t g = 0; g < grupos_.size(); g++) EXPECT_TRUE(fpl_graba_planta(g, grupos_[g])) << "grupo " << g;
        obra_graba_ultima_obra(OBRA, CIERTO, FALSO);
        return mu;
    }
    // The job as the job reader reads it.
    void lee(obra_t *o)
    {
        obra_crea(o, CIERTO, FALSO);
        o->nombre = cad_duplica(OBRA);
        ASSERT_TRUE(obra_lee(o, NULL));
    }
    // The road by the driver, every step ending with 0.
    void calcula()
    {
        EntornoPrueba e1("VELKTEST", "1");
        EntornoPrueba e2("VELK_VENTANAS", "headless");
        ASSERT_EQ(plat_proceso_ejecuta(unidad.en("usr/VELK/win32/drumel").c_str(), nullptr), 0);
        std::string r;
        for (char c : toma("usr/VELK/TEMPORAL/CALCULO.LOG"))
            if (c != '\r') r += c == '\n' ? '/' : c == '\t' ? ',' : c;
        ASSERT_EQ(r, "drumel/takra,0,/noltra,0,/galend,0,/kirvo,0,/kondra,0,/fin,0/")
            << toma("usr/VELK/BRALDEN/ERR_TEST.LST") << toma("usr/VELK/BRALDEN/MENSAJES.LST");
    }
    std::vector<planta_uni_t *> grupos_;
};

// The triangles' corner forces of the wall's level at the foot (plane y 0)
// integrated along it: value k of hypothesis h (the element's x is the
// wall's vertical: Nx the vertical membrane force, Mx the bending moment on
// a horizontal cut), exactly for values linear between the corners of each
// triangle side on the foot.
double integral_pie(const muro_frnt *pieza, FILE *ehp, uint16_t H, uint16_t h, int k)
{
    double suma = 0.0;
    for (uint32_t t = 0; t < arr_GetNumElementos(pieza->triangulos); t++) {
        const triangulo *tr = (const triangulo *)arr_GetPuntero(pieza->triangulos, t);
        const double y[3] = {tr->y1, tr->y2, tr->y3}, x[3] = {tr->x1, tr->x2, tr->x3};
        for (int a = 0; a < 3; a++) {
            const int b = (a + 1) % 3;
            if (std::fabs(y[a]) > 1e-9 || std::fabs(y[b]) > 1e-9) continue;
            double v[2];
            for (int c = 0; c < 2; c++) {
                const int esquina = c == 0 ? a : b;
                lc_fseek(ehp, (int32_t)(8 * ((int64_t)H * (tr->pos_esfuerzos + 8 * esquina) + 8 * h + k)), SEEK_SET);
                v[c] = bin_lee_double(ehp);
            }
            suma += std::fabs(x[b] - x[a]) * (v[0] + v[1]) / 2.0;
        }
    }
    return suma;
}

// A level's bars as text.
std::string armado_texto(const armado2d_t *a)
{
    if (a == NULL) return "ninguno";
    char b[200];
    snprintf(b, sizeof b, "%u@%.3f %u@%.3f / %u@%.3f %u@%.3f, %u ramas, error %d", (unsigned)a->caraIzq.indDiamV,
             a->caraIzq.separacionV, (unsigned)a->caraIzq.indDiamH, a->caraIzq.separacionH, (unsigned)a->caraDer.indDiamV,
             a->caraDer.separacionV, (unsigned)a->caraDer.indDiamH, a->caraDer.separacionH, (unsigned)a->numRamas,
             (int)a->error);
    return b;
}

}   // namespace

TEST_F(MurosKondra, ElMuroDeSotanoSeDimensionaDesdeSusEsfuerzosYLaObraLoGuarda)
{
    obra_con_muro();
    calcula();
    obra_t o{};
    lee(&o);
    ASSERT_TRUE(o.con_resultados);
    ASSERT_EQ(arr_GetNumElementos(o.muros), 1u);
    muro_t *mu = mur_muro(o.muros, 0);
    ASSERT_NE(mu->armados, nullptr);
    ASSERT_EQ(mu->numPlantas, 1);
    const armado2d_t *a = mu->armados[0];
    ASSERT_NE(a, nullptr);

    // the model and forces of the wall's one level
    char *mur = opath_fichero_obra_tmp(OBRA, ".MUR");
    char *fehp = opath_fichero_obra_tmp(OBRA, ".EHP");
    lista_murofrnt *l = murofrnt_lee(mur);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(murofrnt_num_muros(l), 1u);
    ASSERT_EQ(murofrnt_ref_muro(l, 0), mu->id);
    ASSERT_EQ(murofrnt_num_niveles(l, 0), 1u);
    const contenedor *k = (const contenedor *)arr_GetPuntero(l->contenedores, 0);
    const muro_frnt *pieza = (const muro_frnt *)arr_GetPuntero(k->muros, 0);
    FILE *ehp = lc_fopen(fehp, "rb", "muros_test", __LINE__);
    const uint16_t H = obcmb_numHipFrontTotal(o.datosCalc);
    ASSERT_GE(H, 2);

    // dead load (0): the vertical membrane force at the foot carries the
    // wall's weight, 2.5 t/m3 x 0.30 x 3 x 3 = 6.75 t
    EXPECT_NEAR(-integral_pie(pieza, ehp, H, 0, 0), 6.75, 0.02 * 6.75);
    // live load (1): the fill's at-rest law (1 - sin 30) 2 (3 - z), 3 t/m2
    // at the foot, over 3 m of wall: 13.5 t along X.  The floor props the
    // wall's head with what the columns carry to their feet (R, their foot
    // shears), so the wall, free from the floor, has at its foot the moment
    // 3 x 3 x 3^2 / 6 - 3 R (the fill's about the foot less the prop's);
    // the mesh of 3 x 3 cells gives the foot's corner moments within 15 %
    double R = 0.0;
    for (uint16_t i = 0; i < o.numPilares; i++) {
        const calc_tramo_t *c = obtramo_calculo(&o.pilar[i], 0);
        ASSERT_NE(c, nullptr);
        std::vector<double> v(6u * H);
        ASSERT_TRUE(fr_lee_valores_punto(H, 0, 6, c->numPuntosEsf, c->posEsfuerzos, v.data(), ehp));
        R -= v[6 * 1 + 2];   // the foot's Qx (the solver's third value is -Qx)
    }
    EXPECT_GT(std::fabs(R), 0.1);   // the floor does prop the wall
    EXPECT_LT(std::fabs(R), 13.5 * 0.4);
    const double M = 3.0 * 3.0 * 9.0 / 6.0 - 3.0 * std::fabs(R);
    EXPECT_NEAR(std::fabs(integral_pie(pieza, ehp, H, 1, 3)), M, 0.15 * M) << "R " << R;
    // the reinforcement read back passes the design's own check
    array_t *nudos = esftrian_nudos(pieza->triangulos, NULL, ehp, NULL, H, 0, NULL, NULL);
    ASSERT_NE(nudos, nullptr);
    CoefsComb coefs = {};
    obcmb_abre_grupos(&o, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
    ASSERT_GT(obcmb_crea_coefs_comb_front(CMB_HORMIGON, o.datosCalc, o.sismo, &coefs), 0);
    BOOL f[6];
    double fraccion = 0.0;
    array_t *criterios = compar2d_comprueba_armado(
        a, nudos, 0.30, 3.0, mur_altura_planta(mu, &o, 1), CIERTO, pieza->datos->indHormigon, o.datosCalc,
        o.datosRes.opcPil->recubrimiento_geometrico_estribos, obra_diametros_barras_pilares(&o),
        obra_diametros_estr_pilares(&o), o.acero_barras_pilares.indice, o.acero_estr_pilares.indice, &coefs,
        o.datosRes.opcPil->porcentaje_area_armado2d, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], NULL, &fraccion);
    EXPECT_EQ(a->error, 0);
    EXPECT_GE(fraccion, o.datosRes.opcPil->porcentaje_area_armado2d - 1e-9);
    for (BOOL b : f) EXPECT_TRUE(b);
    arr_Destruir(criterios);
    obcmb_libera_coefs_comb(&coefs);
    obcmb_cierra_grupos();
    esftrian_libera_lista_nudos(nudos);
    lc_fclose(ehp);
    murofrnt_libera(l);
    cad_libera(mur);
    cad_libera(fehp);
    // no masonry: no masonry line in the error file
    EXPECT_EQ(toma("OBRAS/PORTICO.RES/MOSERR.TXT").find("Muro de f"), std::string::npos);
    const std::string armado = armado_texto(a);
    obra_libera(&o);

    // the step run again on the calculated job, without the error file:
    // the wall designed anew to the same bars, and the file it made for
    // masonry failures, with none, removed
    std::filesystem::remove(unidad.en("OBRAS/PORTICO.RES/MOSERR.TXT"));
    {
        EntornoPrueba e1("VELKTEST", "1");
        EntornoPrueba e2("VELK_VENTANAS", "headless");
        ASSERT_EQ(plat_proceso_ejecuta(unidad.en("usr/VELK/win32/kondra").c_str(), nullptr), 0)
            << toma("usr/VELK/BRALDEN/ERR_TEST.LST");
    }
    EXPECT_FALSE(std::filesystem::exists(unidad.en("OBRAS/PORTICO.RES/MOSERR.TXT")));
    obra_t d{};
    lee(&d);
    ASSERT_TRUE(d.con_resultados);
    ASSERT_NE(mur_muro(d.muros, 0)->armados, nullptr);
    EXPECT_EQ(armado_texto(mur_muro(d.muros, 0)->armados[0]), armado);
    obra_libera(&d);
}

// The same wall of masonry (0.30 m, the code's default strength 200 T/m2)
// under the fill: its foot moment puts a face in tension far past the
// masonry's tension strength (a tenth of the compressive one), while the
// compression stays within it.  The error file the beam step left, with an
// earlier line, keeps it and gains one line, text 187 naming the wall and
// floor 1; the job is saved with results, the wall's one storey without
// reinforcement.
TEST_F(MurosKondra, ElMuroDeFabricaQueNoResisteLasTraccionesQuedaEnElFicheroDeErrores)
{
    obra_con_muro(MURO_FABRICA);
    std::filesystem::create_directories(unidad.en("OBRAS/PORTICO.RES"));
    UnidadPrueba::escribe(unidad.en("OBRAS/PORTICO.RES/MOSERR.TXT"), "linea anterior\r\n");
    calcula();
    obra_t o{};
    lee(&o);
    EXPECT_TRUE(o.con_resultados);
    muro_t *mu = mur_muro(o.muros, 0);
    ASSERT_EQ(mu->tipo, MURO_FABRICA);
    ASSERT_NE(mu->armados, nullptr);
    EXPECT_EQ(mu->armados[0], nullptr);
    char l187[200];
    snprintf(l187, sizeof l187, msg_texto("/usr/VELK/BRALDEN/ARMADO2D", 187), "M1", 1u);
    const std::string moserr = toma("OBRAS/PORTICO.RES/MOSERR.TXT");
    EXPECT_EQ(moserr.rfind("linea anterior\r\n", 0), 0u) << moserr;
    const std::string fin = std::string(l187) + "\r\n";
    ASSERT_GE(moserr.size(), fin.size());
    EXPECT_EQ(moserr.substr(moserr.size() - fin.size()), fin) << moserr;
    char l188[200];
    snprintf(l188, sizeof l188, msg_texto("/usr/VELK/BRALDEN/ARMADO2D", 188), "M1", 1u);
    EXPECT_EQ(moserr.find(l188), std::string::npos);
    obra_libera(&o);
}

// A job whose wall is not the one the calculation modelled (its id
// changed after the calculation): KONDRA refuses it naming the model's
// wall, ends with 4, and the job is left calculated without results, its
// wall without reinforcement.
TEST_F(MurosKondra, UnMuroDelModeloQueLaObraNoTieneSeRehusa)
{
    obra_con_muro();
    calcula();
    obra_t o{};
    lee(&o);
    ASSERT_TRUE(o.con_resultados);
    mur_muro(o.muros, 0)->id = 77;
    obra_graba(&o);
    obra_libera(&o);
    EntornoPrueba e1("VELKTEST", "1");
    EntornoPrueba e2("VELK_VENTANAS", "headless");
    EXPECT_EQ(plat_proceso_ejecuta(unidad.en("usr/VELK/win32/kondra").c_str(), nullptr), 4);
    const std::string motivo = toma("usr/VELK/TEMPORAL/KONDRA.ERR");
    EXPECT_NE(motivo.find("del modelo de muros no es de la obra"), std::string::npos) << motivo;
    obra_t d{};
    lee(&d);
    EXPECT_TRUE(d.calculada);
    EXPECT_FALSE(d.con_resultados);
    EXPECT_EQ(mur_muro(d.muros, 0)->armados, nullptr);
    obra_libera(&d);
}
