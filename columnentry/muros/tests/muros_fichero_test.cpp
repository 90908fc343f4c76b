// The walls' records the job file holds: the earth-pressure definitions
// (their list byte for byte, one or two situations, values only for the
// flags set, damaged lists refused naming the file, the fit of a wall
// between two levels) and the masonry-wall options (built-in defaults, the
// code's defaults file, the stored form).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "empmu.h"
#include "empujter.h"
#include "opmurfab.h"
#include "prueba_informes.h"
#include "velkconf.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

const char *const RUTA = "/MUROS.BIN";

std::string lee_fichero(void)
{
    FILE *lf = lc_fopen(RUTA, "rb", "prueba", __LINE__);
    std::string r;
    int c;
    while ((c = fgetc(lf)) != EOF) r.push_back((char)c);
    lc_fclose(lf);
    return r;
}

void escribe(const std::string &bytes)
{
    FILE *fp = lc_fopen(RUTA, "wb", "prueba", __LINE__);
    if (!bytes.empty()) lc_fwrite(bytes.data(), 1, bytes.size(), fp, "prueba", __LINE__);
    lc_fclose(fp);
}

std::string graba_lista(const array_t *lista)
{
    FILE *fp = lc_fopen(RUTA, "wb", "prueba", __LINE__);
    empter_graba_lista(lista, fp);
    lc_fclose(fp);
    return lee_fichero();
}

array_t *lee_lista(uint16_t numCCE)
{
    FILE *fp = lc_fopen(RUTA, "rb", "prueba", __LINE__);
    array_t *l = empter_lee_lista(fp, numCCE);
    EXPECT_EQ(fgetc(fp), EOF);
    lc_fclose(fp);
    return l;
}

std::string u16(uint16_t v) { return std::string{(char)(v & 0xFF), (char)(v >> 8)}; }
std::string u32(uint32_t v) { return u16((uint16_t)v) + u16((uint16_t)(v >> 16)); }
std::string b(bool v) { return std::string(1, v ? 1 : 0); }
std::string d(double v)
{
    char c[8];
    memcpy(c, &v, 8);
    return std::string(c, 8);
}

// "Relleno": one situation of fill up to 3 m with a surcharge; "Agua":
// two situations, the first a water table alone at 1 m (case 1), the second
// rock at -2 m under fill to 0.5 m (case 0).
array_t *lista_ejemplo(void)
{
    array_t *l = arr_Crear(0, elem_PUNTERO, 0);
    empuje_terreno_t *r = (empuje_terreno_t *)mem_calloc(1, sizeof(empuje_terreno_t));
    r->nombre = cad_duplica("Relleno");
    r->situacion1 = empter_crea_situacion(2);
    situacion_t *s = r->situacion1;
    s->conRelleno = s->conSobrecarga = CIERTO;
    s->cotaRelleno = 3.0;
    s->porcentajeEvacuacionDrenaje = 100.0;
    s->densidadAparente = 1.8;
    s->densidadSumergida = 1.1;
    s->anguloRozamientoInternoGrados = 30.0;
    s->sobrecarga = 1.0;
    arr_AnyadirPuntero(l, r);
    empuje_terreno_t *a = (empuje_terreno_t *)mem_calloc(1, sizeof(empuje_terreno_t));
    a->nombre = cad_duplica("Agua");
    a->dosSituaciones = CIERTO;
    a->situacion1 = empter_crea_situacion(2);
    a->situacion1->indCCE = 1;
    a->situacion1->conFreatico = CIERTO;
    a->situacion1->cotaFreatico = 1.0;
    a->situacion2 = empter_crea_situacion(2);
    a->situacion2->conRoca = a->situacion2->conRelleno = CIERTO;
    a->situacion2->cotaRoca = -2.0;
    a->situacion2->cotaRelleno = 0.5;
    a->situacion2->porcentajeEvacuacionDrenaje = 50.0;
    a->situacion2->densidadAparente = 2.0;
    a->situacion2->densidadSumergida = 1.2;
    a->situacion2->anguloRozamientoInternoGrados = 35.0;
    arr_AnyadirPuntero(l, a);
    return l;
}

const std::string BYTES_EJEMPLO = u16(0) + u32(2) +
                                  // Relleno: one situation, fill and surcharge
                                  u16(7) + "Relleno" + b(0) + u16(0) + b(0) + b(1) + b(0) + b(1) + d(3.0) + d(100.0) +
                                  d(1.8) + d(1.1) + d(30.0) + d(1.0) +
                                  // Agua: a water table alone, then rock and fill
                                  u16(4) + "Agua" + b(1) + u16(1) + b(0) + b(0) + b(1) + b(0) + d(1.0) + u16(0) + b(1) +
                                  b(1) + b(0) + b(0) + d(-2.0) + d(0.5) + d(50.0) + d(2.0) + d(1.2) + d(35.0);

}  // namespace

TEST(Empujes, LaListaSeGrabaComoDiceSuFormaYSeLeeIgual)
{
    array_t *l = lista_ejemplo();
    EXPECT_EQ(graba_lista(l), BYTES_EJEMPLO);
    array_t *leida = lee_lista(2);
    ASSERT_EQ(arr_GetNumElementos(leida), 2u);
    const empuje_terreno_t *r = (const empuje_terreno_t *)arr_GetPuntero(leida, 0);
    EXPECT_EQ(r->situacion2, nullptr);
    EXPECT_EQ(r->situacion1->cotaFreatico, 0.0);
    const empuje_terreno_t *a = (const empuje_terreno_t *)arr_GetPuntero(leida, 1);
    EXPECT_EQ(a->situacion1->indCCE, 1);
    EXPECT_EQ(a->situacion1->cotaRelleno, 0.0);   // no fill: no value stored, 0 read
    EXPECT_EQ(a->situacion2->cotaRoca, -2.0);
    EXPECT_EQ(graba_lista(leida), BYTES_EJEMPLO);
    empter_libera_lista(leida);
    empter_libera_lista(l);

    // An empty list, and no list at all, store a count of 0.
    array_t *vacia = arr_Crear(0, elem_PUNTERO, 0);
    EXPECT_EQ(graba_lista(vacia), u16(0) + u32(0));
    EXPECT_EQ(graba_lista(NULL), u16(0) + u32(0));
    empter_libera_lista(vacia);
}

// Kept, a case the job does not have would later index past the job's
// cases: the list is refused as a damaged file.
TEST(Empujes, UnCasoDeCargaQueLaObraNoTieneRechazaLaLista)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    escribe(BYTES_EJEMPLO);
    EXPECT_EXIT(lee_lista(1), testing::ExitedWithCode(4), "MUROS.BIN");   // "Agua" acts in case 1
}

TEST(Empujes, UnaListaDanadaSeRechazaConElErrorDeLectura)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string version = BYTES_EJEMPLO, cuenta = BYTES_EJEMPLO, bandera = BYTES_EJEMPLO;
    version.replace(0, 2, u16(1));
    cuenta.replace(2, 4, u32(100000));
    bandera[6 + 2 + 7] = 2;   // dosSituaciones of the first definition neither 0 nor 1
    for (const std::string &c : {version, cuenta, bandera, BYTES_EJEMPLO.substr(0, BYTES_EJEMPLO.size() - 4)}) {
        escribe(c);
        EXPECT_EXIT(lee_lista(2), testing::ExitedWithCode(4), "MUROS.BIN") << c.size();
    }
}

// A wall between two levels takes only the definitions whose every level
// lies within them, 0.0001 m either end.
TEST(Empujes, UnMuroEntreDosCotasSoloAdmiteLosEmpujesQueCaben)
{
    array_t *l = lista_ejemplo();   // Relleno: 3 .. 3; Agua: -2 .. 1
    struct {
        uint32_t izq, der;
        double abajo, arriba;
        bool cabe;
    } casos[] = {
        {EMPTER_NINGUNO, EMPTER_NINGUNO, 10, 20, true}, {0, EMPTER_NINGUNO, 0, 3.00005, true},
        {0, EMPTER_NINGUNO, 0, 2.9998, false},          {EMPTER_NINGUNO, 1, -2.00005, 1, true},
        {EMPTER_NINGUNO, 1, -1.5, 1, false},            {1, 0, -2, 3, true},
        {1, 0, -2, 2.5, false},
    };
    for (const auto &c : casos)
    {
        empujes_muro m = {c.izq, c.der};
        EXPECT_EQ(empmu_entre_cotas(&m, l, c.abajo, c.arriba) != 0, c.cabe)
            << c.izq << " " << c.der << " " << c.abajo << " " << c.arriba;
    }
    empter_libera_lista(l);
}

TEST(OpcionesMurosFabrica, SinFicheroValenLosDeFabricaYElFicheroDeLaNormaManda)
{
    opcMurFab_t *o = opmurfab_lee_defecto(3);
    EXPECT_EQ(o->modulo_elasticidad, 100000.0);
    EXPECT_EQ(o->coef_poisson, 0.2);
    EXPECT_EQ(o->peso_especifico, 1.5);
    EXPECT_EQ(o->tension_calculo, 200.0);
    opmurfab_libera(o);

    const char *texto = "0\t; version\r\n150000.000000\t; Modulo de elasticidad (T/m2)\r\n0.25\t; Coef. de Poisson\r\n"
                        "1.800000\t; Peso especifico (T/m3)\r\n300.000000\t; Tension de calculo en compresion (T/m2)\r\n";
    vdir_crea_ruta("/usr/VELK/CONFIG/OPMURFAB.N07", FALSO);
    FILE *f = lc_fopen("/usr/VELK/CONFIG/OPMURFAB.N07", "wb", "prueba", __LINE__);
    lc_fwrite(texto, 1, strlen(texto), f, "prueba", __LINE__);
    lc_fclose(f);
    o = opmurfab_lee_defecto(7);
    EXPECT_EQ(o->modulo_elasticidad, 150000.0);
    EXPECT_EQ(o->coef_poisson, 0.25);
    EXPECT_EQ(o->tension_calculo, 300.0);

    // The stored form: version 0 and the four values; read back as stored
    // even when the code's file says otherwise.
    o->peso_especifico = 2.1;
    FILE *fp = lc_fopen(RUTA, "wb", "prueba", __LINE__);
    opmurfab_graba(o, fp);
    lc_fclose(fp);
    EXPECT_EQ(lee_fichero(), u16(0) + d(150000.0) + d(0.25) + d(2.1) + d(300.0));
    fp = lc_fopen(RUTA, "rb", "prueba", __LINE__);
    opcMurFab_t *l = opmurfab_lee(fp, 7);
    lc_fclose(fp);
    EXPECT_EQ(l->peso_especifico, 2.1);
    opmurfab_libera(l);
    opmurfab_libera(o);
}

TEST(OpcionesMurosFabrica, UnaVersionNuevaOUnRegistroCortoSeRechazan)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const std::string &c : {u16(1) + d(1) + d(1) + d(1) + d(1), u16(0) + d(1) + d(1)}) {
        escribe(c);
        EXPECT_EXIT(
            {
                FILE *fp = lc_fopen(RUTA, "rb", "prueba", __LINE__);
                opmurfab_lee(fp, 1);
            },
            testing::ExitedWithCode(4), "MUROS.BIN");
    }
}

// The code's defaults written as CRLF text, version first; a file that
// cannot be written is reported with its name and the program goes on.
TEST(OpcionesMurosFabrica, LosValoresDeLaNormaSeEscribenComoTextoYUnFalloSeAvisa)
{
    conf_lee_internacional(NULL);   // the catalogs in the settings' language, as at start-up
    opcMurFab_t o = {100000., 0.2, 1.5, 200.};
    vdir_crea_ruta("/usr/VELK/CONFIG/OPMURFAB.N07", FALSO);
    EXPECT_TRUE(opmurfab_graba_defecto(7, &o));
    FILE *f = lc_fopen("/usr/VELK/CONFIG/OPMURFAB.N07", "rb", "prueba", __LINE__);
    std::string texto;
    int c;
    while ((c = fgetc(f)) != EOF) texto.push_back((char)c);
    lc_fclose(f);
    EXPECT_EQ(texto, "0\t; version\r\n100000.000000\t; Modulo de elasticidad (T/m2)\r\n0.2\t; Coef. de Poisson\r\n"
                     "1.500000\t; Peso especifico (T/m3)\r\n200.000000\t; Tension de calculo en compresion (T/m2)\r\n");
    opcMurFab_t *l = opmurfab_lee_defecto(7);
    EXPECT_EQ(l->coef_poisson, 0.2);
    EXPECT_EQ(l->tension_calculo, 200.);
    opmurfab_libera(l);

    // the folder of the code's file taken by a file: nothing can be written there
    vdir_crea_ruta("/usr/VELK/CONFIG/OPMURFAB.N08", FALSO);
    vdir_crea_directorio("/usr/VELK/CONFIG/OPMURFAB.N08.$$$");
    o.tension_calculo = 300.;
    std::vector<std::string> cajas = prueba_informes([&] { EXPECT_FALSE(opmurfab_graba_defecto(8, &o)); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_NE(cajas[0].find("OPMURFAB.N08"), std::string::npos) << cajas[0];
    EXPECT_FALSE(vdir_existe_fichero("/usr/VELK/CONFIG/OPMURFAB.N08"));
    vdir_borra_directorio("/usr/VELK/CONFIG/OPMURFAB.N08.$$$");
}
