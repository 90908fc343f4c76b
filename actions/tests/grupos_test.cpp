// The load hypotheses of the calculation data and the combination groups of
// the library: hypotheses kept in nature order, the rebuild that keeps or
// drops the chosen groups, the seismic hypotheses, the names, and the group
// files read for the job's codes and hypothesis counts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "acciones.h"
#include "combinac.h"
#include "datsismo.h"
#include "prueba_acciones.h"
#include "sismocal.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

void libera(datosCalc_t *d) { datcalc_libera(d); }

// The job's two default hypotheses, natures 1 and 2.
datosCalc_t *datos_base(void)
{
    datosCalc_t *d = datcalc_crea();
    datcalc_anyade_hipotesis(d, 0, 1., 0., FALSO, 0.);
    datcalc_anyade_hipotesis(d, 1, 1., 0., FALSO, 0.);
    return d;
}

std::vector<double> coefs(const datosCalc_t *d) { return {d->coefH, d->coefH + d->numHipotesisRealEstaticas}; }
std::vector<uint16_t> indices(const datosCalc_t *d) { return {d->indiceH, d->indiceH + d->numHipotesisRealEstaticas}; }

// A group file of numNormas code slots; each group a name and its use masks.
struct Grupo {
    const char *nombre;
    int16_t combs;
    std::vector<uint16_t> usos;
};
void escribe_grupos(const char *stem, int16_t numNormas, const std::vector<Grupo> &grupos, int nHip)
{
    std::string b;
    auto i16 = [&](int v) {
        b.push_back((char)(v & 0xFF));
        b.push_back((char)((v >> 8) & 0xFF));
    };
    i16(1);
    i16(numNormas);
    i16((int)grupos.size());
    for (const Grupo &g : grupos) {
        std::string n = g.nombre;
        n.resize(39, ' ');
        b += n;
        b.push_back('\0');
        i16(g.combs);
        for (int k = 0; k < numNormas; k++) i16(k < (int)g.usos.size() ? g.usos[k] : 0);
    }
    for (const Grupo &g : grupos)
        for (int c = 0; c < g.combs; c++) b += std::string(30 + 4 * nHip, '\0');
    std::string ruta = std::string("\\USR\\VELK\\BRALDEN\\COMBS\\") + stem + ".CMB";
    vdir_crea_ruta(ruta.c_str(), FALSO);
    FILE *f = lc_fopen(ruta.c_str(), "wb", "prueba", __LINE__);
    lc_fwrite(b.data(), 1, b.size(), f, "prueba", __LINE__);
    lc_fclose(f);
}

uint16_t bit(int uso) { return (uint16_t)(1u << uso); }

}  // namespace

class Hipotesis : public PruebaAcciones {};
class GruposCombinacion : public PruebaAcciones {};

TEST_F(Hipotesis, SeGuardanPorNaturalezaCadaUnaConSuHipotesisDeCalculo)
{
    datosCalc_t *d = datos_base();
    EXPECT_EQ(d->numHipotesisFrontEstaticas, 2);
    ASSERT_EQ(d->estab_global->numHipotesisGravitatoria, 2);
    EXPECT_EQ(d->estab_global->hipGravitatoria[1], 1);
    // Wind with its opposite: one solver hypothesis, two real ones after
    // natures 1 and 2; then a nature-2 case shifts them up.
    datcalc_anyade_hipotesis(d, 2, 1., -1., CIERTO, 2.0);
    datcalc_anyade_hipotesis(d, 1, 0.5, 0., FALSO, 0.);
    EXPECT_EQ(d->numHipotesisFrontEstaticas, 4);
    EXPECT_EQ(d->numHipotesisRealEstaticas, 5);
    EXPECT_EQ(coefs(d), (std::vector<double>{1, 1, 0.5, 1, -1}));
    EXPECT_EQ(indices(d), (std::vector<uint16_t>{0, 1, 3, 2, 2}));
    const uint16_t tipos[5] = {1, 2, 2, 0, 0};
    EXPECT_EQ(memcmp(d->numTipos, tipos, sizeof tipos), 0);
    EXPECT_EQ(d->estab_global->numHipotesisGravitatoria, 3);   // the wind one is not gravitational
    ASSERT_EQ(d->estab_global->numHipotesisViento, 1);          // but amplified, with its factor
    EXPECT_EQ(d->estab_global->hipViento[0], 2);
    EXPECT_EQ(d->estab_global->factorDesplazamientosViento[0], 2.0);

    // Names: the nature's text, numbered when the nature has more than one.
    struct {
        uint16_t h;
        const char *nombre;
    } nombres[] = {{0, "Cargas permanentes"}, {2, "Sobrecargas de uso 2"}, {4, "Viento 2"}};
    for (const auto &n : nombres) {
        char *t = obcmb_nombre_hipotesis(d, n.h);
        EXPECT_STREQ(t, n.nombre);
        cad_libera(t);
    }
    libera(d);
}

TEST_F(Hipotesis, RehacerIgualConservaLosGruposYCambiarLasNaturalezasLosBorra)
{
    datosCalc_t *d = datos_base();
    d->grupoCmbHormigon = 2;
    estab_global_t *estab = d->estab_global;
    foto_hipotesis_t *f = datcalc_guarda_estado(d);
    EXPECT_EQ(d->numHipotesisRealEstaticas, 0);
    datcalc_anyade_hipotesis(d, 0, 1., 0., FALSO, 0.);
    datcalc_anyade_hipotesis(d, 1, 1., 0., FALSO, 0.);
    EXPECT_TRUE(datcalc_compara_estado(d, f));
    EXPECT_EQ(d->grupoCmbHormigon, 2);
    EXPECT_EQ(d->estab_global, estab);   // the old stability record, with its results, stays

    // A seismic code with two hypotheses in X and one in Y adds three of nature 4.
    datsismo_t *s = datsismo_crea();
    s->sismo = SIS_COEF_PL;
    s->sismo_coef.dos_hipotesis_x = CIERTO;
    f = datcalc_guarda_estado(d);
    datcalc_anyade_hipotesis(d, 0, 1., 0., FALSO, 0.);
    datcalc_anyade_hipotesis(d, 1, 1., 0., FALSO, 0.);
    datcalc_anyade_sismo(s, d);
    EXPECT_FALSE(datcalc_compara_estado(d, f));
    EXPECT_EQ(d->numTipos[3], 3);
    EXPECT_EQ(d->numHipotesisFrontEstaticas, 5);
    EXPECT_EQ(d->grupoCmbHormigon, 0);
    // A dynamic code adds no static hypotheses: one dynamic direction a
    // direction of the code, with its modes.
    s->sismo = SIS_NCSE94;
    f = datcalc_guarda_estado(d);
    datcalc_anyade_hipotesis(d, 0, 1., 0., FALSO, 0.);
    datcalc_anyade_hipotesis(d, 1, 1., 0., FALSO, 0.);
    datcalc_anyade_sismo(s, d);
    EXPECT_FALSE(datcalc_compara_estado(d, f));
    EXPECT_EQ(d->numTipos[3], 0);
    EXPECT_TRUE(d->conHipotesisSismo);
    EXPECT_EQ(d->numDireccionesDinamicas, sismocal_num_direcciones_dinamicas(s));
    EXPECT_EQ(d->numHipotesisDinamDireccion, 1);
    EXPECT_EQ(d->numModos, sismocal_num_modos(s));
    datsismo_libera(&s);
    libera(d);
}

TEST_F(Hipotesis, ElNombreDelFicheroDeGruposCuentaEnCifrasYLetras)
{
    const signed char clave[8] = {1, 2, 10, 16, 0, 0, 0, 0};
    char ruta[128];
    mca_NombreFichero(clave, ruta, sizeof ruta);
    EXPECT_STREQ(ruta, "\\USR\\VELK\\BRALDEN\\COMBS\\12AG0000.CMB");
}

// The library of a job with one hypothesis of each gravity nature: file
// 11000000.CMB.  Concrete code 1 (index 0), cold-formed steel code 2 (index
// 1), rolled steel code 1 (index 0).
TEST_F(GruposCombinacion, LaLibreriaDaLosGruposDeCadaUsoSegunSuNorma)
{
    escribe_grupos("11000000", 4,
                   {{"Hormigon A", 2, {(uint16_t)(bit(CMB_HORMIGON) | bit(CMB_DESPLAZAM))}},
                    {"Hormigon B", 1, {bit(CMB_HORMIGON), bit(CMB_ACERO_CON)}},
                    {"Acero", 1, {bit(CMB_ACERO_LAM), 0, 0, bit(CMB_CIMENTACT)}}},
                   2);
    datosCalc_t *d = datos_base();
    d->grupoCmbHormigon = 2;
    d->grupoCmbCimentacT = 3;
    grupocmb_inicia(d, 1, 2, 1, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
    EXPECT_EQ(grupocmb_num_grupos(CMB_HORMIGON), 2);
    EXPECT_EQ(grupocmb_num_grupos(CMB_DESPLAZAM), 1);
    EXPECT_EQ(grupocmb_num_grupos(CMB_ACERO_CON), 1);   // served under code index 1 only
    EXPECT_EQ(grupocmb_num_grupos(CMB_ACERO_LAM), 1);
    EXPECT_EQ(grupocmb_num_grupos(CMB_CIMENTACT), 0);   // served under code index 3 only
    EXPECT_EQ(d->grupoCmbHormigon, 2);    // kept: within the groups
    EXPECT_EQ(d->grupoCmbDesplazam, 1);   // the only one, chosen
    EXPECT_EQ(d->grupoCmbAceroCon, 1);
    EXPECT_EQ(d->grupoCmbCimentacT, 0);   // beyond the groups: none
    EXPECT_EQ(cmb_GetGrupo(CMB_HORMIGON), 2);

    struct {
        int tipo;
        uint16_t antes, despues;
    } casos[] = {{CMB_HORMIGON, 5, 0}, {CMB_HORMIGON, 2, 2}, {CMB_HORMIGON, 0, 0}, {CMB_DESPLAZAM, 0, 1}};
    for (const auto &c : casos) {
        uint16_t g = c.antes;
        grupocmb_ajusta_grupo(c.tipo, &g);
        EXPECT_EQ(g, c.despues) << c.tipo << " " << c.antes;
    }
    // Names: group 0 the text of no group even where the type has groups.
    char *ninguno = msg_expande_catalogo("/usr/VELK/Q8W/ENTPIL2", "#562#");
    EXPECT_STRNE(ninguno, "");
    struct {
        int tipo, grupo;
        std::string nombre;
    } nombres[] = {{CMB_HORMIGON, 0, ninguno}, {CMB_HORMIGON, 2, "Hormigon B"}, {CMB_DESPLAZAM, 1, "Hormigon A"}};
    for (const auto &c : nombres) {
        char *t = grupocmb_nombre_grupo(c.tipo, c.grupo);
        EXPECT_EQ(std::string(t).substr(0, c.nombre.size()), c.nombre) << c.grupo;
        EXPECT_EQ(std::string(t).find_last_not_of(' ') + 1, c.nombre.size()) << c.grupo;
        cad_libera(t);
    }
    cad_libera(ninguno);
    d->grupoCmbDesplazam = 0;
    EXPECT_TRUE(grupocmb_actualiza(d, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO));
    EXPECT_FALSE(grupocmb_actualiza(d, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO));

    // Another hypothesis set has no file: no groups, and no choice survives.
    datcalc_anyade_hipotesis(d, 2, 1., 0., FALSO, 0.);
    EXPECT_TRUE(grupocmb_actualiza(d, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO));
    EXPECT_EQ(grupocmb_num_grupos(CMB_HORMIGON), 0);
    EXPECT_EQ(d->grupoCmbHormigon, 0);
    cmb_Cierra();
    EXPECT_FALSE(cmb_Abierto());
    EXPECT_EQ(grupocmb_num_grupos(CMB_HORMIGON), 0);
    libera(d);
}

TEST_F(GruposCombinacion, UnFicheroDanadoSeRechazaConElErrorDeLectura)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    datosCalc_t *d = datos_base();
    // Ten groups declared, one stored.
    escribe_grupos("11000000", 4, {{"Uno", 0, {bit(CMB_HORMIGON)}}}, 2);
    FILE *f = lc_fopen("\\USR\\VELK\\BRALDEN\\COMBS\\11000000.CMB", "r+b", "prueba", __LINE__);
    lc_fseek(f, 4, SEEK_SET);
    const char diez[2] = {10, 0};
    lc_fwrite(diez, 1, 2, f, "prueba", __LINE__);
    lc_fclose(f);
    EXPECT_EXIT(grupocmb_inicia(d, 1, 1, 1, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO), testing::ExitedWithCode(4),
                "11000000.CMB");
    libera(d);
}
