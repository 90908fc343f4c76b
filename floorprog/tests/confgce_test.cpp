// Tests of the floor program's configuration file: the text written, files
// of older versions, newer versions ending the program, damaged files
// leaving the defaults, the current beam read back, and the record's life.
#include "confgce.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "datmater.h"
#include "dsv.h"
#include "progvar.h"
#include "prueba_planta.h"
#include "velkfile.h"
#include "velkmsg.h"
#include "visarml.h"

namespace {

// The path is relative to the test's own drive: escribe and lee pass it through unidad.en, so both
// reach the same file that confgce_crea reads and confgce_libera writes.
const char *const RUTA = "usr/VELK/Q8W/confgce.cfg";

// Puts a CR before each LF, so "a\nb" becomes "a\r\nb". The input must have bare LF line ends,
// since a CR already there would be doubled.
std::string crlf(const std::string &s)
{
    std::string r;
    for (char c : s) {
        if (c == '\n') r += '\r';
        r += c;
    }
    return r;
}

// The file of the defaults for a concrete code other than 5, lines ending LF.
std::string texto_defecto()
{
    // The tests edit this text through cambia, which takes the first match, so the order of the
    // sections matters: "3\t; Version" is the file's own version, "1\t; Version" that of the
    // reinforcement views and "2\t; Version" that of the hollow-core views.
    std::string t = "; FICHERO CONFIGURACION BRALDEN ESPACIAL\n"
                    "; " + std::string(38, '-') + "\n"
                    "3\t; Version\n"
                    "; OPCIONES_VISTAS_ARMADOS\n"
                    "; " + std::string(23, '-') + "\n"
                    "1\t; Version\n";
    // The rows stand in the order of the flags that visarml_bandera numbers from 0: rows 8, 16 and
    // 20 are the three that LaNorma5CambiaTresVistasPorDefecto expects to differ. Where an option
    // has a row for plans and one for the screen, they are elements 0 and 1 of its field.
    const char *ova[][2] = {
        {"CIERTO", "Activa opcion ver longitudinales"},
        {"FALSO", "Activa opcion ver transversales"},
        {"FALSO", "Activa opcion ver superiores"},
        {"CIERTO", "Activa opcion ver inferiores"},
        {"CIERTO", "Activa Ver Longitud Armado"},
        {"CIERTO", "Activa Ver Diametro Armado"},
        {"FALSO", "Activa Acotar Posicion"},
        {"CIERTO", "Activa Acotar Patillas"},
        {"FALSO", "Activa Longitud de Reparto de Armado de Losas"},
        {"CIERTO", "Ver Armaduras Base"},
        {"CIERTO", "Ver Armaduras Refuerzo"},
        {"CIERTO", "Ver Armaduras Predeterminadas"},
        {"CIERTO", "Ver Armaduras Punzonamiento y Cortante"},
        {"CIERTO", "Ver Diametro Punzonamiento"},
        {"FALSO", "Ver Armaduras de Reticular Agrupadas (Planos)"},
        {"FALSO", "Ver Armaduras de Reticular Agrupadas (Pantalla)"},
        {"CIERTO", "Ver Armaduras de Reticular de Distinta Longitud (Planos)"},
        {"FALSO", "Ver Armaduras de Reticular de Distinta Longitud (Pantalla)"},
        {"CIERTO", "Ver Linea de Agrupacion de Armado de Losas (Plano)"},
        {"CIERTO", "Ver Linea de Agrupacion de Armado de Losas (Pantalla)"},
        {"FALSO", "Ver Numero de Barras en Paquetes (Plano)"},
        {"FALSO", "Ver Numero de Barras en Paquetes (Pantalla)"},
    };
    // A flag takes two lines, the word and then its description, whereas a number shares its line
    // with the description after a tab. An edit of one flag must therefore span the line break,
    // because the word alone would match an earlier flag.
    for (auto &o : ova) t += std::string(o[0]) + "\n; " + o[1] + "\n";
    // The last hollow-core size, tam_patillas, has no description of its own: its 0.1 shares a
    // line with the title of the beam section. The beam's version is the bare "1\t" line below.
    // The \xA4 escapes end before the "o", which is not a hexadecimal digit.
    t += "0\t; Numero de diametros\n"
         "; VISTAS ALVEOPLACAS\n"
         "; " + std::string(20, '-') + "\n"
         "2\t; Version\n"
         "1\t; Capa de bordes\n"
         "1\t; Capa de datos de placas\n"
         "0\t; Ver ancho alveoplaca\n"
         "CIERTO\n; Activa ver referencia\n"
         "FALSO\n; Activa ver longitud\n"
         "CIERTO\n; Activa ver igualadas\n"
         "0.2\t; Tama\xA4o datos placas\n"
         "0\t; Capa longitud placas biseladas\n"
         "0.15\t; Tama\xA4o longitud placas biseladas\n"
         "1\t; Capa barras armados\n"
         "1\t; Capa linea arm iguales\n"
         "1\t; Capa distribucion\n"
         "0.1\t; Tama\xA4o distribucion\n"
         "1\t; Indice rotulo en plano\n"
         "CIERTO\n; Acotar patillas en plano\n"
         "1\t; Indice rotulo en pantalla\n"
         "CIERTO\n; Acotar patillas en pantalla\n"
         "1\t; Capa diametro separacion\n"
         "0.2\t; Tama\xA4o diametro separacion\n"
         "FALSO\n; Activa numero total barras en grupo\n"
         "1\t; Capa longitud extremos\n"
         "0.1\t; Tama\xA4o longitud extremos\n"
         "1\t; Capa patillas\n"
         "0.1\t; DATOS VIGA ACTUAL\n"
         "; " + std::string(18, '-') + "\n"
         "1\t\n"
         "0\t; Tipo de Viga\n"
         "NO hayAlaIzquieda\n"
         "NO hayAlaDerecha\n"
         "0.25\t; Ancho\n"
         "0\t; Canto\n"
         "0\t; Ala Derecha\n"
         "0\t; Ala Izquierda\n"
         "0\t; Canto Ala\n"
         "0\t; Desnivel\n"
         "0\t; Canto tacon\n"
         "0\t; Descuelgue\n"
         "65535\t; Indice de Viga Pretensada\n"
         "65535\t; Tipo de Viga Pretensada\n"
         "20.000000\t; Tension Admisible\n"
         "1000.000000\t; Modulo de Balasto\n";
    return t;
}

// Replaces the first occurrence of `de` in t by `a`.
std::string cambia(std::string t, const std::string &de, const std::string &a)
{
    // A text that is not found fails the test but returns t unchanged, so the caller still gets a
    // usable file text and the failure names what was missing.
    const size_t p = t.find(de);
    EXPECT_NE(p, std::string::npos) << de;
    if (p != std::string::npos) t.replace(p, de.size(), a);
    return t;
}

// The text up to (not including) the line that starts with `linea`.
std::string hasta(const std::string &t, const std::string &linea)
{
    // The search takes the first occurrence anywhere in t, so callers pass enough of the line to
    // make it unique. If it is missing the test fails and substr, given npos as its length,
    // returns the whole text.
    const size_t p = t.find(linea);
    EXPECT_NE(p, std::string::npos) << linea;
    return t.substr(0, p);
}

// Fixture in which a test may leave the record made or freed. The record is global to the program,
// so TearDown clears it before the next test calls confgce_crea, which reports a record that
// already exists.
class Confgce : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        msg_selecciona_catalogo("/usr/VELK/BRALDEN/UNIDIR", 1);
        // confgce_cambio_internacional applies new settings under PUNIDIR but not under PPILARES,
        // as the test of that callback shows.
        progEje = PUNIDIR;
    }
    void TearDown() override
    {
        // A test stopped by a failed ASSERT leaves its record behind. It is freed before the base
        // TearDown because freeing also writes the file on the test's drive.
        if (confgce_datos_viga_actual_existe()) libera_sin_grabar();
        // The hook outlives the test that set it, so it is removed here too, in case that test
        // ended before removing it.
        fich_pon_gancho_sustitucion(nullptr);
        PruebaPlanta::TearDown();
    }
    // Asks for the current beam and looks for NULL. Without a record that accessor also shows a
    // report, so the call runs inside prueba_informes, which collects the box.
    static bool confgce_datos_viga_actual_existe()
    {
        bool hay = false;
        prueba_informes([&] { hay = confgce_datos_viga_actual() != NULL; }, 2);
        return hay;
    }
    // Frees the record; the file it writes is of no interest.
    static void libera_sin_grabar() { confgce_libera(); }
    // Writes the text as given, with no change of line ends. Reading accepts both forms: most
    // cases pass LF text and a few pass it through crlf.
    void escribe(const std::string &texto) { UnidadPrueba::escribe(unidad.en(RUTA), texto); }
    std::string lee() { return UnidadPrueba::lee(unidad.en(RUTA)); }
    // Makes the record from the file `texto`; the boxes shown.
    std::vector<std::string> crea_con(const std::string &texto, int32_t norma = 1)
    {
        // The file must be in place first, since confgce_crea reads it while making the record.
        escribe(texto);
        return prueba_informes([&] { confgce_crea(norma); });
    }
    // Needs a record already made. The flags are compared with a fresh set for code 1, so the
    // record must also have been made for a code other than 5, whose defaults differ in three
    // flags.
    static void espera_defecto()
    {
        opciones_vistas_armados_t *d = visarml_crea(1);
        opciones_vistas_armados_t *o = confgce_opciones_vistas_armados();
        for (int i = 0; i < OVA_NUM_OPCIONES; i++) EXPECT_EQ(*visarml_bandera(o, i), *visarml_bandera(d, i)) << i;
        // The comparison set belongs to this function; o belongs to the record and must not be
        // freed here.
        visarml_libera(d);
        EXPECT_EQ(o->numero_diametros, 0);
        EXPECT_EQ(o->colores_diametros, nullptr);
        EXPECT_EQ(confgce_vistas_alveoplacas()->capa_bordes, 1);
        EXPECT_EQ(confgce_vistas_alveoplacas()->tam_patillas, 0.1);
        espera_viga_defecto();
    }
    // These are the beam values that texto_defecto writes, 65535 there being USHRT_MAX here. Tests
    // that put another width or kind in the file use this to show that it was not taken.
    static void espera_viga_defecto()
    {
        const datosSeccionViga *v = confgce_datos_viga_actual();
        EXPECT_EQ(v->tipoViga, VPLANA);
        EXPECT_EQ(v->ancho, 0.25);
        EXPECT_EQ(v->canto, 0.0);
        EXPECT_EQ(v->tensionAdmisible, 20.0);
        EXPECT_EQ(v->moduloBalasto, 1000.0);
        EXPECT_EQ(v->indiceVigaPretensada, USHRT_MAX);
        EXPECT_EQ(v->datos, nullptr);
    }
};

TEST_F(Confgce, LosValoresPorDefectoSeGrabanConElTextoDeSiempre)
{
    confgce_crea(1);
    EXPECT_EQ(confgce_esta_seleccionada_VigaActual(), 0);
    // Freeing is what saves: the file read on the next line is written by this call.
    confgce_libera();
    EXPECT_EQ(lee(), crlf(texto_defecto()));
}

TEST_F(Confgce, LaNorma5CambiaTresVistasPorDefecto)
{
    // exactly three fields differ
    opciones_vistas_armados_t *n5 = visarml_crea(5), *n2 = visarml_crea(2);
    std::vector<int> distintos;
    for (int i = 0; i < OVA_NUM_OPCIONES; i++)
        if (*visarml_bandera(n5, i) != *visarml_bandera(n2, i)) distintos.push_back(i);
    // In the table of texto_defecto these are the distribution length of slabs, the grid
    // reinforcement of distinct length on plans and the number of bars in bundles on plans.
    EXPECT_EQ(distintos, (std::vector<int>{8, 16, 20}));
    EXPECT_TRUE(n5->longitud_reparto);
    EXPECT_FALSE(n5->reticular_distinta_longitud[0]);
    EXPECT_TRUE(n5->numero_barras_paquete[0]);
    visarml_libera(n5);
    visarml_libera(n2);
}

// Every member changed, written, read by a new record: the same values and,
// written again, the same bytes; the chosen flag starts at 0 all the same.
TEST_F(Confgce, LoGrabadoSeLeeIgual)
{
    // Loads the diameter table, whose count limits how many colours a file may hold. Three are
    // written below, and a file with more colours than diameters would be read back as damaged.
    dmater_lee_datmater(1, 0);
    ASSERT_GE(DatMater.numDiamsAbs, 3);
    confgce_crea(1);
    opciones_vistas_armados_t *o = confgce_opciones_vistas_armados();
    o->ver_transversales = CIERTO;
    o->numero_barras_paquete[1] = CIERTO;
    o->numero_diametros = 3;
    // The record takes over this table: the test never frees it, and confgce_libera does so along
    // with the rest.
    o->colores_diametros = (uint16_t *)mem_malloc(3 * sizeof(uint16_t));
    o->colores_diametros[0] = 4, o->colores_diametros[1] = 12, o->colores_diametros[2] = 65535;
    vistas_alveoplacas_t *va = confgce_vistas_alveoplacas();
    va->capa_bordes = 0;
    // 2 is the highest value kept on reading; a larger one would come back as 2 and spoil the
    // comparison.
    va->ver_ancho = 2;
    va->tam_longitud_extremos = 0.125;
    va->tam_patillas = 0.35;
    datosSeccionViga *v = confgce_datos_viga_actual();
    v->tipoViga = VT_CANTOF;
    v->hayAlaIzq = CIERTO;
    v->ancho = 0.4, v->canto = 0.7, v->alaIzq = 0.2, v->cantoAla = 0.35, v->desnivel = -0.05;
    // Sets the chosen flag, so that the 0 expected from the second record shows that the flag is
    // not stored in the file.
    confgce_selecciona_VigaActual();
    confgce_libera();
    const std::string primero = lee();
    EXPECT_NE(primero.find("0.35\t; DATOS VIGA ACTUAL\r\n"), std::string::npos);

    confgce_crea(1);
    EXPECT_EQ(confgce_esta_seleccionada_VigaActual(), 0);
    o = confgce_opciones_vistas_armados();
    EXPECT_TRUE(o->ver_transversales);
    EXPECT_TRUE(o->numero_barras_paquete[1]);
    ASSERT_EQ(o->numero_diametros, 3);
    EXPECT_EQ(o->colores_diametros[2], 65535);
    va = confgce_vistas_alveoplacas();
    EXPECT_EQ(va->capa_bordes, 0);
    EXPECT_EQ(va->ver_ancho, 2u);
    EXPECT_EQ(va->tam_longitud_extremos, 0.125);
    EXPECT_EQ(va->tam_patillas, 0.35);
    v = confgce_datos_viga_actual();
    EXPECT_EQ(v->tipoViga, VT_CANTOF);
    EXPECT_TRUE(v->hayAlaIzq);
    EXPECT_FALSE(v->hayAlaDer);
    EXPECT_EQ(v->cantoAla, 0.35);
    EXPECT_EQ(v->desnivel, -0.05);
    double izq = 0, der = 0;
    confgce_anchos_viga_actual(&izq, &der);
    // The two sides add up to 0.6, the 0.4 of width plus the 0.2 of left wing, and are split
    // evenly although only the left has a wing. The sum is not exact in binary, hence the
    // comparison with tolerance.
    EXPECT_DOUBLE_EQ(izq, 0.3);
    EXPECT_DOUBLE_EQ(der, 0.3);
    confgce_libera();
    EXPECT_EQ(lee(), primero);
}

// Files of versions 1 and 2 hold only their first sections.
TEST_F(Confgce, LasVersionesAnterioresDejanLoQueNoTienen)
{
    const std::string t = texto_defecto();
    // The text is cut before the hollow-core section and then marked version 1. The flag turned to
    // CIERTO proves that the file was really read, as the defaults alone would give FALSO.
    const std::string v1 = cambia(cambia(hasta(t, "; VISTAS ALVEOPLACAS"), "3\t; Version", "1\t; Version"),
                                  "FALSO\n; Activa opcion ver transversales", "CIERTO\n; Activa opcion ver transversales");
    EXPECT_THAT(crea_con(v1), testing::IsEmpty());
    EXPECT_TRUE(confgce_opciones_vistas_armados()->ver_transversales);
    EXPECT_EQ(confgce_vistas_alveoplacas()->tam_datos_placas, 0.2);
    espera_viga_defecto();
    confgce_libera();

    // Version 2: the hollow-core views are read; a beam after them is not.
    std::string v2 = cambia(cambia(t, "3\t; Version", "2\t; Version"), "1\t; Capa de bordes", "0\t; Capa de bordes");
    // The beam section stays in the text with a width of 0.55. A version 2 file must not deliver
    // it, so the width expected below is still 0.25.
    v2 = cambia(v2, "0.25\t; Ancho", "0.55\t; Ancho");
    EXPECT_THAT(crea_con(v2), testing::IsEmpty());
    EXPECT_EQ(confgce_vistas_alveoplacas()->capa_bordes, 0);
    espera_viga_defecto();
    confgce_libera();
}

// Hollow-core view values out of range are clamped on reading.
TEST_F(Confgce, LasVistasDeAlveoplacasFueraDeRangoSeAcotan)
{
    const std::string t = texto_defecto();
    // 7 comes back as 2 and no box is shown: a value out of range is corrected silently, unlike
    // the damaged values of the next test.
    EXPECT_THAT(crea_con(cambia(t, "0\t; Ver ancho alveoplaca", "7\t; Ver ancho alveoplaca")), testing::IsEmpty());
    EXPECT_EQ(confgce_vistas_alveoplacas()->ver_ancho, 2u);
    confgce_libera();
    struct {
        const char *de, *a;
        uint16_t esperado;
    } rotulos[] = {{"1\t; Indice rotulo en plano", "0\t; Indice rotulo en plano", 1},
                   {"1\t; Indice rotulo en plano", "40000\t; Indice rotulo en plano", 32767}};
    // A label index of 0 rises to 1, and 40000 drops to 32767, the largest signed 16-bit value.
    for (auto &r : rotulos) {
        EXPECT_THAT(crea_con(cambia(t, r.de, r.a)), testing::IsEmpty()) << r.a;
        EXPECT_EQ(confgce_vistas_alveoplacas()->rotulo_plano, r.esperado) << r.a;
        confgce_libera();
    }
    // 9 is brought down to 1 without a box, whereas 256 in this same field makes the whole file
    // count as damaged.
    EXPECT_THAT(crea_con(cambia(t, "1\t; Capa patillas", "9\t; Capa patillas")), testing::IsEmpty());
    EXPECT_EQ(confgce_vistas_alveoplacas()->capa_patillas, 1);
    confgce_libera();
}

// Damaged files: a report naming the file and every default kept.
TEST_F(Confgce, UnFicheroDanyadoDejaLosValoresPorDefecto)
{
    dmater_lee_datmater(1, 0);
    const std::string t = texto_defecto();
    // One more than the diameters loaded, the smallest count that must be refused. The table has
    // to be read before this line.
    const std::string n = std::to_string(DatMater.numDiamsAbs + 1);
    // The name labels a failure and the text is the whole file. In "faltan colores" the file
    // announces 2 colours and gives one, yet espera_defecto wants a count of 0 and no table, so
    // what was half read has to be dropped.
    struct caso_t {
        const char *que;
        std::string texto;
        size_t cajas = 1;   // the last one the report
    } casos[] = {
        {"vacio", ""},
        {"sin version", hasta(t, "3\t; Version")},
        {"version 0", cambia(t, "3\t; Version", "0\t; Version")},
        {"numero ilegible", cambia(t, "1\t; Capa de bordes", "x\t; Capa de bordes")},
        {"palabra mala", cambia(t, "CIERTO\n; Ver Armaduras Base", "QUIZA\n; Ver Armaduras Base")},
        {"capa 256", cambia(t, "1\t; Capa patillas", "256\t; Capa patillas")},
        {"diametros de mas", cambia(t, "0\t; Numero de diametros", n + "\t; Numero de diametros")},
        {"faltan colores", cambia(t, "0\t; Numero de diametros", "2\t; Numero de diametros\n7\t; Color")},
        {"vistas de alveoplacas de la version 1", cambia(t, "2\t; Version", "1\t; Version")},
        {"palabra de ala mala", cambia(t, "NO hayAlaDerecha", "hayAla")},
        {"cortado en la viga", hasta(t, "0\t; Canto tacon")},
        {"cortado en el tamanyo final", hasta(t, "0.1\t; DATOS VIGA ACTUAL")},
    };
    for (const caso_t &c : casos) {
        std::vector<std::string> cajas = crea_con(c.texto);
        // An ASSERT, because the next lines call back(), which is undefined on an empty vector.
        ASSERT_EQ(cajas.size(), c.cajas) << c.que;
        EXPECT_THAT(cajas.back(), testing::HasSubstr("confgce.cfg")) << c.que;
        EXPECT_THAT(cajas.back(), testing::HasSubstr("danado")) << c.que;
        espera_defecto();
        // Frees the record so that the next case can make its own. This also overwrites the
        // damaged file, which crea_con then replaces.
        confgce_libera();
    }
}

TEST_F(Confgce, UnTipoDeVigaFueraDelCatalogoDaLaVigaPorDefecto)
{
    // The casts give the list a single element type, which a braced list in a range for needs when
    // enumerators and plain numbers are mixed.
    for (int tipo : {(int)VT, (int)VT_INV, (int)BABACO, (int)VPIL_PANTALLA, (int)VMURO_OBRA, (int)ERROR_TIPO_VIGA, 12, 65535}) {
        std::string t = cambia(texto_defecto(), "0\t; Tipo de Viga", std::to_string(tipo) + "\t; Tipo de Viga");
        // A width other than the default shows that the whole beam is replaced when its kind is
        // refused, not just the kind: 0.25 is expected, not 0.6.
        t = cambia(t, "0.25\t; Ancho", "0.6\t; Ancho");
        EXPECT_THAT(crea_con(t), testing::IsEmpty()) << tipo;
        espera_viga_defecto();
        confgce_libera();
    }
    // A kind of the catalogue is kept.
    std::string t = cambia(texto_defecto(), "0\t; Tipo de Viga", "8\t; Tipo de Viga");
    EXPECT_THAT(crea_con(t), testing::IsEmpty());
    EXPECT_EQ(confgce_datos_viga_actual()->tipoViga, VCIMENTACION);
    confgce_libera();
}

// A record read twice from a file with colours: the first table is freed
// (the sanitizer sees a leak otherwise) and the second holds the file's.
TEST_F(Confgce, LeerDosVecesNoPierdeNada)
{
    dmater_lee_datmater(1, 0);
    escribe(crlf(cambia(texto_defecto(), "0\t; Numero de diametros", "2\t; Numero de diametros\n7\t; Color\n9\t; Color")));
    // Zeroed, so that the first read finds no colour table to free; the second read finds the one
    // left by the first.
    opciones_vistas_armados_t ova{};
    vistas_alveoplacas_t va{};
    opciones_trabex_t o{};
    o.opciones_vistas_armados = &ova;
    o.vistas_alveoplacas = &va;
    // This record is put together by hand instead of by confgce_crea, so the test owns its parts:
    // the two view structures live on the stack, and only the colour table and the beam are freed
    // at the end.
    o.datosVigaActual = va_crea_viga_actual();
    confgce_lee(&o);
    confgce_lee(&o);
    ASSERT_EQ(ova.numero_diametros, 2);
    EXPECT_EQ(ova.colores_diametros[1], 9);
    mem_free(ova.colores_diametros);
    va_libera_viga_actual(o.datosVigaActual);
}

// The file stays whole while it is replaced: just before the rename the old
// text is still there.
TEST_F(Confgce, SeSustituyeSinDejarUnFicheroAMedias)
{
    // This first round only leaves a complete file on the drive, the old text that the second
    // round replaces.
    confgce_crea(1);
    confgce_libera();
    // Static, so that the lambda given as the hook can use them without capturing anything.
    static std::string s_antes, s_durante;
    static std::filesystem::path s_ruta;
    // Assigned here and not in the declarations, because a static's initialiser would run just
    // once even if the test were repeated in the same process.
    s_antes = lee();
    s_ruta = unidad.en(RUTA);
    fich_pon_gancho_sustitucion([](const char *, const char *) { s_durante = UnidadPrueba::lee(s_ruta); });
    confgce_crea(1);
    // The change makes the new text differ from the old, so the comparison below can tell which of
    // the two was on the drive when the hook ran. Had the hook not run, s_durante would not hold
    // the old text either.
    confgce_opciones_vistas_armados()->ver_superiores = CIERTO;
    confgce_libera();
    fich_pon_gancho_sustitucion(nullptr);
    EXPECT_EQ(s_durante, s_antes);
    EXPECT_NE(lee().find("CIERTO\r\n; Activa opcion ver superiores"), std::string::npos);
}

// Each of the three calls must give one report and return, the accessors with NULL or 0. A second
// confgce_crea is reported too, and a single confgce_libera is then enough.
TEST_F(Confgce, LosAccesoresSinRegistroLoNotifican)
{
    std::vector<std::string> cajas = prueba_informes([] {
        EXPECT_EQ(confgce_datos_viga_actual(), nullptr);
        EXPECT_EQ(confgce_esta_seleccionada_VigaActual(), 0);
        confgce_libera();
    });
    ASSERT_EQ(cajas.size(), 3u);
    EXPECT_THAT(cajas[0], Informe("s_opciones_trabex != NULL"));
    confgce_crea(1);
    cajas = prueba_informes([] { confgce_crea(1); });
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], Informe("s_opciones_trabex == NULL"));
    confgce_libera();
}

// The callback of the international settings' change.  The program
// registers it with the settings dialog of its start; until it does, only
// this test reaches it, and the program test of that dialog is to follow
// the registration.
TEST_F(Confgce, ElCambioDeInternacionalSeAplica)
{
    internacional_t nuevo = Internacional;
    nuevo.sistema_unidades = 2;
    progEje = PPILARES;
    // The call returns 1 in both programs, so the result does not tell whether the settings were
    // applied; only the global does. The test relies on its unit system not being 2 at the start.
    EXPECT_EQ(confgce_cambio_internacional(&nuevo), 1);
    EXPECT_NE(Internacional.sistema_unidades, 2);
    progEje = PUNIDIR;
    EXPECT_EQ(confgce_cambio_internacional(&nuevo), 1);
    EXPECT_EQ(Internacional.sistema_unidades, 2);
}

// A reinforcement view block of a later release keeps the views' defaults,
// warns once and goes on: the sections after it are read, and saving
// writes the block again in version 1.
TEST_F(Confgce, VistasDeUnaVersionPosteriorQuedanPorDefecto)
{
    const std::string t = texto_defecto();
    // The first match is the version of the reinforcement views, since the file's own version is
    // 3.
    std::string v = cambia(t, "\n1\t; Version", "\n2\t; Version");
    v = cambia(v, "FALSO\n; Activa opcion ver transversales", "CIERTO\n; Activa opcion ver transversales");
    // A value other than the default in the following section proves that reading went on at the
    // right place after the skipped block.
    v = cambia(v, "1\t; Capa de bordes", "0\t; Capa de bordes");
    const std::vector<std::string> cajas = crea_con(crlf(v));
    ASSERT_EQ(cajas.size(), 1u);
    EXPECT_THAT(cajas[0], testing::HasSubstr("armados son de la version 2, posterior a la 1"));
    EXPECT_FALSE(confgce_opciones_vistas_armados()->ver_transversales);
    EXPECT_EQ(confgce_vistas_alveoplacas()->capa_bordes, 0);
    confgce_libera();
    // The version line followed directly by CIERTO, the first flag, identifies the reinforcement
    // block; the bare version line of the beam cannot match.
    EXPECT_NE(lee().find("\r\n1\t; Version\r\nCIERTO"), std::string::npos);
}

using ConfgceMuerte = Confgce;

// Versions newer than this program's end it with exit code 4.
TEST_F(ConfgceMuerte, LasVersionesPosterioresTerminan)
{
    // Forked, so that the child writes its log on this test's drive.
    GTEST_FLAG_SET(death_test_style, "fast");
    const std::string t = texto_defecto();
    // One case for each version number that ends the program: the file's, the hollow-core views'
    // and the beam's. The beam's has no description, so the edit includes the line after it to
    // find the right "1".
    const std::pair<std::string, std::string> casos[] = {
        {cambia(t, "3\t; Version", "4\t; Version"), "configuracion es de la version 4, posterior a la 3"},
        {cambia(t, "\n2\t; Version", "\n3\t; Version"), "alveoplacas son de la version 3, posterior a la 2"},
        {cambia(t, "1\t\n0\t; Tipo de Viga", "2\t\n0\t; Tipo de Viga"), "viga es de la version 2, posterior a la 1"},
    };
    // A test run: the box goes to the message log, and the program ends.
    EntornoPrueba e("VELKTEST", "1");
    EntornoPrueba p("PARARTEST", nullptr);
    EntornoPrueba ses("SESIONES", nullptr);
    const std::filesystem::path log = unidad.en("usr/VELK/BRALDEN/MENSAJES.LST");
    for (const auto &[texto, mensaje] : casos) {
        escribe(texto);
        // The log is on the drive and would otherwise keep the message of the previous case, which
        // could hide a missing one.
        std::filesystem::remove(log);
        // The call runs in a child process, so this process never gets a record and nothing has to
        // be freed between cases. The files the child writes do remain, which is how its message
        // can be read below.
        EXPECT_EXIT(confgce_crea(1), testing::ExitedWithCode(4), "");
        EXPECT_THAT(UnidadPrueba::lee(log), testing::HasSubstr(mensaje));
    }
}

}  // namespace
