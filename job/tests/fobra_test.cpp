// Tests of the main job file: a rich job written and read back to the same
// bytes, the header and first items byte by byte, the items a ducts-only or
// uncalculated job leaves out, debug files and their type marks, damaged
// files refused naming the file, the missing file, the last-job file, the
// material check and the results check.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "armado2d.h"
#include "cpant.h"
#include "datmater.h"
#include "fichero_prueba.h"
#include "fobra.h"
#include "fopcion.h"
#include "obcarpil.h"
#include "obcmb.h"
#include "obra_fixture.h"
#include "obra_rica.h"
#include "obrafich.h"
#include "obramat.h"
#include "obrapath.h"
#include "prueba_datos.h"
#include "velkbin.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "velkstr.h"

namespace {

// Gives the two bytes of a 16-bit value with the low byte first, the order the job file uses. For
// example 60 gives 3C 00, and the absent series value 0xFFFF gives FF FF.
std::string u16(uint16_t v) { return std::string{(char)(v & 0xFF), (char)(v >> 8)}; }
// Builds a stored string: a 16-bit length, then the characters without a closing zero. "Golden"
// gives 06 00 and six letters, eight bytes in all, which is the figure to use when working out
// offsets by hand.
std::string cadena(const char *s) { return u16((uint16_t)strlen(s)) + s; }
// Builds the stored form of a material: index, name, then the bar series. The series is taken from
// the record only for reinforcing steel and bolt steel; concrete and profile steel carry 0xFFFF in
// its place, so the item keeps the same layout for all kinds.
std::string material(const material_t &m)
{
    return u16(m.indice) + cadena(m.nombre) + u16(m.tipo == MAT_ACERO || m.tipo == MAT_ACERO_PERNOS ? m.serie : 0xFFFF);
}

class FicheroObra : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        // The directory that holds the job files of these tests. It is made after the base fixture
        // is set up and before a test writes its first job there.
        vdir_crea_directorio("/OBRAS");
    }

    // Returns the whole file as a string. Bytes are appended one at a time, so zeros inside the
    // file are kept and two files can be compared with a plain equality of strings.
    static std::string lee(const char *ruta)
    {
        std::string r;
        prueba_lee(ruta, true, [&](FILE *f) {
            // An int, not a char: a stored byte FF must stay different from EOF, or the copy would
            // end at the first such byte, for instance inside a material without a series.
            int c;
            while ((c = fgetc(f)) != EOF) r.push_back((char)c);
        });
        return r;
    }

    static void rica(obra_t *o, const char *nombre, bool calculada = true) { prueba_obra_rica(o, nombre, calculada); }
    static armado2d_t *armado(obra_t *o, uint32_t s) { return prueba_armado_rica(o, s); }
};

TEST_F(FicheroObra, UnaObraSinCalcularConSuPilarSeGrabaIgualTrasLeerla)
{
    obra_t o;
    rica(&o, "/OBRAS/SC.Q8A", false);
    INVARIANTES(o);
    obra_graba(&o);
    // The bytes are kept in memory because the second writing below goes to the same path and
    // replaces the file they are compared with.
    const std::string primera = lee("/OBRAS/SC.Q8A");
    obra_t r;
    obra_crea(&r, CIERTO, CIERTO);
    // The reader finds the file through the name held in the job, so the name has to be set
    // between the creation of the job and the call to obra_lee. The job owns the copy and frees it
    // with the rest.
    r.nombre = cad_duplica("/OBRAS/SC.Q8A");
    ASSERT_TRUE(obra_lee(&r, NULL));
    INVARIANTES(r);
    ASSERT_EQ(r.numPilares, 1);
    const pilar_t &c = r.pilar[0];
    EXPECT_STREQ(c.ref, "P3");
    EXPECT_EQ(c.giro, 0.25);
    EXPECT_EQ(c.numPlantas, 5);
    EXPECT_EQ(c.planta[3].coef[2], 3.5);
    EXPECT_EQ(descpiez_tipo(c.planta[2].pieza), DESCPIEZ_HORMIGON_CIRCULAR);
    EXPECT_EQ(c.desplRotulos[1][2], 0.125);
    ASSERT_EQ(c.numCargasHorz, 1);
    EXPECT_EQ(((const carga_horz_pilar_t *)c.cargaHorz)[0].cota2, 2.5);
    // Without a calculation the reader must leave these records null, not allocated and zeroed;
    // the same holds for the mesh numbering of the used wall.
    EXPECT_EQ(r.calcCim, nullptr);
    EXPECT_EQ(r.pantallas->geoUsada[0].pantUsada.calc, nullptr);
    obra_graba(&r);
    EXPECT_EQ(lee("/OBRAS/SC.Q8A"), primera);
    obra_libera(&r);
    obra_libera(&o);
}

TEST_F(FicheroObra, UnaObraRicaSeLeeIgualYSeGrabaConLosMismosBytes)
{
    obra_t o;
    rica(&o, "/OBRAS/RICA.Q8A");
    INVARIANTES(o);
    obra_graba(&o);
    const std::string primera = lee("/OBRAS/RICA.Q8A");

    obra_t r;
    obra_crea(&r, CIERTO, CIERTO);
    r.nombre = cad_duplica("/OBRAS/RICA.Q8A");
    // Set to zero after the job is created, so that the 1 expected below counts what the reading
    // alone adds.
    prueba_cotas_superiores = 0;
    ASSERT_TRUE(obra_lee(&r, NULL));
    INVARIANTES(r);
    EXPECT_EQ(prueba_cotas_superiores, 1);

    EXPECT_STREQ(r.titulo_1, "Rica");
    EXPECT_STREQ(r.titulo_2, "Segundo titulo");
    EXPECT_STREQ(r.nombreCim, "Zapatas");
    EXPECT_EQ(r.cotaCim, -1.5);
    // Level 0 is the foundation and level 1 the top of the first floor, so z[1] is the foundation
    // level plus that floor's height. It shows that the reader has rebuilt the levels from the
    // heights.
    EXPECT_EQ(r.puntos->z[1], -1.5 + o.planta[0].altura);
    ASSERT_EQ(r.numGrupos, 3);
    ASSERT_EQ(r.numPlantas, 5);
    EXPECT_STREQ(r.grupo[1].nombreGrupo, "Tipo");
    EXPECT_EQ(r.grupo[2].cargasMuertas, 0.2);
    EXPECT_EQ(r.grupo[2].calc->valor16, 3);
    EXPECT_STREQ(r.planta[0].nombrePlanta, "Baja");
    EXPECT_EQ(r.planta[2].anchoVientoX, 12.5);
    EXPECT_EQ(r.planta[3].coefPilaresAcero[1], 0.75);
    EXPECT_EQ(r.horm_adicional.indice, o.horm_adicional.indice);
    EXPECT_EQ(r.viento.viento, 5);
    EXPECT_EQ(r.viento.viento_RSA.rugosidad, 4);
    EXPECT_EQ(r.viento.viento_PARAGUAY.factor_topografico_menos_y, 1.1);
    EXPECT_STREQ(r.viento.viento_GENERAL.nombre_curva_presiones, "Curva");
    ASSERT_EQ(arr_GetNumElementos(r.viento.viento_GENERAL.puntos_curva_presiones), 2u);
    double x, y;
    arr_GetPunto2D(r.viento.viento_GENERAL.puntos_curva_presiones, 1, &x, &y);
    EXPECT_EQ(x, 10.0);
    EXPECT_EQ(y, 1.5);
    EXPECT_EQ(r.viento.viento_GENERAL.factor_x, 0.9);
    EXPECT_EQ(r.viento.viento_MEXICO.tipo_terreno, 2);
    EXPECT_EQ(r.sismo->sismo_NTE.altura, 3.0);
    EXPECT_EQ(r.opc_conductos.valor[3], 7.0);
    EXPECT_EQ(r.asigCCE->numCCE, 2);
    EXPECT_EQ(r.asigCCE->tipoCCE[1], -1);
    EXPECT_EQ(r.configPlacas->limitado_ancho_sin_rigidizar, CIERTO);
    EXPECT_EQ(r.configPlacas->maximo_ancho_espesor_sin_rigidizar, 7.0);
    EXPECT_EQ(r.calcCim->valor[2], 77u);
    EXPECT_EQ(r.datosPlanosEstr->numPlanosCargasCim, 2);
    EXPECT_EQ(r.desplRotulosCim->portico[0].tramo[1].planoRepl[0][0], 0.25);
    EXPECT_EQ(r.grupo[1].desplRotulos->portico[0].tramo[0].planoRepl[0][1], -0.5);
    EXPECT_STREQ(r.datosRes.VigasNormales.serie[0].descripcion, "Serie A");
    EXPECT_EQ(r.datosRes.VigasCimentacion.serie[0].valor, 9);
    EXPECT_EQ(r.datosRes.opcPil->coef_rigidez_axil, 0.55);
    EXPECT_EQ(r.datosRes.opcPil->rayado_muere, 3);
    EXPECT_EQ(r.datosRes.opcVigas->solape_portaestribos, 0.4);
    EXPECT_STREQ(r.datosRes.opcVigas->texto_numeracion_3, "V-%d");
    EXPECT_STREQ(r.datosRes.opcVigas->separador_numeracion_losas, "/");
    EXPECT_EQ(errvig_tipo_error(5, r.datosRes.opcVigas->errores), ERRVIGA_LEVE);
    EXPECT_EQ(r.datosRes.opcVigas->torsion_retis, 0.33);
    const pretensadas_t &pr = r.datosRes.opcVigas->pretensadas;
    ASSERT_EQ(pr.num_familias, o.datosRes.opcVigas->pretensadas.num_familias);
    EXPECT_STREQ(pr.familia[pr.num_familias - 1].tipo[0].nombre, "T1");
    EXPECT_EQ(r.datosRes.opcPanyos->cuantias_minimas_negativos_forjado[2], 0.123);
    EXPECT_EQ(tab_serie_estr(r.datosRes.tablaPil), r.acero_estr_pilares.serie);
    EXPECT_TRUE(tab_iguales(r.datosRes.tablaPil, o.datosRes.tablaPil));
    EXPECT_TRUE(tab_iguales(r.datosRes.VigasCimentacion.serie[0].tabla[SV_TABLA_PIEL],
                            o.datosRes.VigasCimentacion.serie[0].tabla[SV_TABLA_PIEL]));
    EXPECT_EQ(r.datosRes.tablaLosasCimSup->opciones, o.datosRes.tablaLosasCimSup->opciones);
    ASSERT_EQ(r.numContornos, 1);
    EXPECT_STREQ(r.contorno[0].nombre, "C1");
    EXPECT_EQ(r.contorno[0].pluma, -3);
    EXPECT_EQ(r.contorno[0].punto[2], o.contorno[0].punto[2]);
    EXPECT_TRUE(r.contorno[0].visible_en_grupos[3] && !r.contorno[0].visible_en_grupos[2]);
    EXPECT_FALSE(r.lineaRepl[0].visible);
    EXPECT_TRUE(r.lineaRepl[0].visible_en_grupos[2]);
    ASSERT_EQ(r.numConductosVert, 1);
    const conductoVert_t &d = r.conductoVert[0];
    EXPECT_EQ(d.giro, 0.5);
    EXPECT_EQ(d.fijacion, 2);
    // Storeys alternate circular and rectangular sections, and their first values run through the
    // four kinds. Storey k=2 is circular, with dim[0] 2.3, a value of kind 3 and real[0] 4.5; the
    // second value slot is empty and has kind 0.
    for (uint16_t k = 0; k < 4; k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(d.planta[k].tipo, k % 2 == 0 ? COND_CIRCULAR : COND_RECTANGULAR);
        EXPECT_EQ(d.planta[k].dim[0], 0.3 + k);
        EXPECT_EQ(d.planta[k].valor[0].tipo, k + 1);
        EXPECT_EQ(d.planta[k].valor[1].tipo, 0);
        const valor_tipado_t *val = (const valor_tipado_t *)d.planta[k].valor[0].valor;
        ASSERT_NE(val, nullptr);
        EXPECT_EQ(val->real[0], 1.5 * (k + 1));
    }
    EXPECT_EQ(((const valor_tipado_t *)d.planta[1].valor[0].valor)->entero[4], 24);
    EXPECT_EQ(((const valor_tipado_t *)d.planta[3].valor[0].valor)->real[1], 2.5);
    ASSERT_EQ(r.pantallas->numGeoTipo, 1);
    ASSERT_EQ(r.pantallas->numGeoUsadas, 1);
    const pantUsada_t &u = r.pantallas->geoUsada[0].pantUsada;
    EXPECT_STREQ(u.ref, "M1");
    EXPECT_EQ(u.caracter_2, 'X');
    EXPECT_EQ(u.desplRotulos[1][5], 0.01);
    ASSERT_NE(u.calc, nullptr);
    EXPECT_EQ(u.calc->verticePant[1].marca, 'S');
    EXPECT_EQ(u.calc->segmentoPant[1].nudoInter[0], 40u);
    EXPECT_EQ(u.calc->aristasDePlanta[0].arista[0].nudoInter[1], 12u);
    EXPECT_EQ(u.calc->aristasDePlanta[0].arista[1].num, 3);
    // An edge can keep its count of nodes without having the list of them: here the count is 3 and
    // the pointer stays null. Code that walks an edge must therefore look at the list as well as
    // at the count.
    EXPECT_EQ(u.calc->aristasDePlanta[0].arista[1].nudoInter, nullptr);
    EXPECT_EQ(armado(&r, 1)->numRamas, 3);
    EXPECT_STREQ(geo_pantalla_tipo(r.pantallas, 0)->nombre, "Tipo A");

    // Written again, the file is the same byte for byte.
    obra_graba(&r);
    EXPECT_EQ(lee("/OBRAS/RICA.Q8A"), primera);
    obra_libera(&r);
    obra_libera(&o);
}

TEST_F(FicheroObra, CabeceraYPrimerosElementosByteAByte)
{
    obra_t o;
    obra_crea(&o, CIERTO, FALSO);
    o.nombre = cad_duplica("/OBRAS/G.Q8E");
    o.titulo_1 = cad_duplica("Golden");
    o.cotaCim = 0.5;
    obra_graba(&o);
    // The expected start of the file is built by hand, independently of the writer: a zero debug
    // byte, the version 60, the signature and the title.
    std::string esperado = prueba_bytes({0}) + u16(60) + cadena("BRALDEN Espacial") + cadena("Golden");
    esperado += prueba_bytes({0, 0}) + prueba_le64(0.5);   // B1, B2 absent; B3
    esperado += u16((uint16_t)o.normaHorm) + u16((uint16_t)o.normaAceroConf) + u16((uint16_t)o.normaAceroLam);
    // The seventeen materials in the order in which the file stores them. The order is part of the
    // format: two slots swapped here or in the writer would still give a file of plausible length,
    // but with the wrong bytes.
    for (const material_t *m : {&o.horm_forjados, &o.horm_forjados_cimentacion, &o.horm_pilares_y_pantallas,
                                &o.horm_adicional, &o.acero_barras_pilares, &o.acero_estr_pilares, &o.acero_inf_losas,
                                &o.acero_sup_losas, &o.acero_punzonamiento, &o.acero_inf_losas_cimentacion,
                                &o.acero_sup_losas_cimentacion, &o.acero_punzonamiento_cimentacion,
                                &o.acero_inf_forjados, &o.acero_sup_forjados, &o.acero_perfiles_conf_pilares,
                                &o.acero_perfiles_lam_pilares, &o.acero_pernos_anclaje})
        esperado += material(*m);
    esperado += u16(0) + prueba_bytes({1}) + prueba_le64(o.viento.coef_mas_x);   // W1 to W3
    const std::string bytes = lee("/OBRAS/G.Q8E");
    // Checked first so that the comparison below really covers the whole expected start. What
    // follows the first wind items is not looked at here.
    ASSERT_GE(bytes.size(), esperado.size());
    EXPECT_EQ(bytes.substr(0, esperado.size()), esperado);
    obra_libera(&o);

    // The wind's x flag as a 2 is a read error that names the file.
    std::string mal = bytes;
    // The expected text ends with the wind's flag byte and an eight-byte double, so the flag is
    // nine bytes before the end. A 2 is neither of the two values a stored flag may have.
    mal[esperado.size() - 9] = 2;
    prueba_escribe("/OBRAS/G.Q8E", mal);
    // The reading runs in a child process because a refused file ends the program. If obra_lee
    // came back, the child would leave with 0, so the exit code 4 proves that the reader itself
    // stopped.
    EXPECT_EXIT(
        {
            obra_t r;
            obra_crea(&r, CIERTO, FALSO);
            r.nombre = cad_duplica("/OBRAS/G.Q8E");
            obra_lee(&r, NULL);
            std::exit(0);
        },
        testing::ExitedWithCode(4), "Error leyendo fichero .*G.Q8E");

    // A version above 60 is refused before anything is read.
    mal = bytes;
    // Byte 0 is the debug byte and bytes 1 and 2 are the version, low byte first. Writing 61 into
    // byte 1 gives version 61, as the high byte is already zero.
    mal[1] = 61;
    prueba_escribe("/OBRAS/G.Q8E", mal);
    EXPECT_EXIT(
        {
            prueba_omite(4);
            obra_t r;
            obra_crea(&r, CIERTO, FALSO);
            r.nombre = cad_duplica("/OBRAS/G.Q8E");
            obra_lee(&r, NULL);
            std::exit(0);
        },
        testing::ExitedWithCode(4), "");
}

TEST_F(FicheroObra, CadaPrefijoDelFicheroSeRechazaSinLeerMasAlla)
{
    obra_t o;
    rica(&o, "/OBRAS/P.Q8A");
    obra_graba(&o);
    obra_libera(&o);
    const std::string bytes = lee("/OBRAS/P.Q8A");
    // Cut points spread over the whole file, each inside some item.
    for (size_t n : {size_t(10), bytes.size() / 7, bytes.size() / 3, bytes.size() / 2, bytes.size() * 3 / 4,
                     bytes.size() - 30, bytes.size() - 1}) {
        SCOPED_TRACE(n);
        // Each round replaces the file with a shorter start of the same bytes held in memory, so
        // the cuts do not build on one another. The last round takes away a single byte, which
        // must be enough for a refusal.
        prueba_escribe("/OBRAS/P.Q8A", bytes.substr(0, n));
        EXPECT_EXIT(
            {
                obra_t r;
                obra_crea(&r, CIERTO, CIERTO);
                r.nombre = cad_duplica("/OBRAS/P.Q8A");
                obra_lee(&r, NULL);
                std::exit(0);
            },
            testing::ExitedWithCode(4), "P\\.Q8A");   // the short read names the file
    }
}

// The bytes that follow B13 in a job without structure: the bar series.
// From the last value of B11 (so that no other block's tail matches) to the
// first series of B18.
static std::string tras_b13(const obra_t &o)
{
    const serie_diametros_t &s = o.datosRes.serie[0];
    // The number of duct options, taken from the array itself, so that the last element is still
    // the right one if the array grows.
    const size_t n = sizeof o.opc_conductos.valor / sizeof o.opc_conductos.valor[0];
    char d[8];
    // The raw eight bytes of the double are copied, since the pattern has to match what is stored
    // in the file and not a printed value.
    memcpy(d, &o.opc_conductos.valor[n - 1], 8);
    return std::string(d, 8) + u16(0) + u16(0) + u16(o.datosRes.numSeries) + u16(s.numDiams) +
           cadena(s.diam[0].nombre);
}

TEST_F(FicheroObra, SinEstructuraNoHayDatosDePlanosNiRotulosNiDatosDeCalculo)
{
    obra_t c, e;
    obra_crea(&c, FALSO, CIERTO);
    c.nombre = cad_duplica("/OBRAS/C.Q8C");
    c.titulo_1 = cad_duplica("C");
    obra_crea(&e, CIERTO, CIERTO);
    e.nombre = cad_duplica("/OBRAS/E.Q8A");
    e.titulo_1 = cad_duplica("C");
    obra_graba(&c);
    obra_graba(&e);
    // One pattern, taken from the job without structure, is looked for in both files. It must be
    // found in the first, where the bar series follow at once, and not in the second, where the
    // items of the structure stand in between.
    const std::string patron = tras_b13(c);
    EXPECT_NE(lee("/OBRAS/C.Q8C").find(patron), std::string::npos);
    EXPECT_EQ(lee("/OBRAS/E.Q8A").find(patron), std::string::npos);
    obra_t r;
    obra_crea(&r, FALSO, CIERTO);
    r.nombre = cad_duplica("/OBRAS/C.Q8C");
    ASSERT_TRUE(obra_lee(&r, NULL));
    INVARIANTES(r);
    obra_libera(&r);
    obra_libera(&c);
    obra_libera(&e);
}

TEST_F(FicheroObra, SinCalcularNoHayRegistrosDeCalculoNiFicherosDeCalculo)
{
    obra_t o;
    prueba_obra_grupos(&o, {1, 3, 1});
    o.nombre = cad_duplica("/OBRAS/N.Q8A");
    o.titulo_1 = cad_duplica("N");
    o.calculada = CIERTO;
    // Zeroed records are enough here, because the test measures how many bytes they take and not
    // what they hold.
    o.calcCim = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    for (uint16_t i = 0; i < o.numGrupos; i++) o.grupo[i].calc = (calc_grupo_t *)mem_calloc(1, sizeof(calc_grupo_t));
    obra_graba(&o);
    const size_t calculada = lee("/OBRAS/N.Q8A").size();
    obra_libera_calculo(&o);
    // A file of calculation data next to the job, made by hand. Writing the job once it is
    // uncalculated must remove it, so that no old results stay beside a job that has none.
    char *ehp = opath_fichero_obra_tmp(o.nombre, ".EHP");
    prueba_escribe(ehp, "calculo");
    obra_graba(&o);
    // A record takes 18 bytes: four 32-bit values and one 16-bit value. With the foundation and
    // three groups the difference between both files is 18 * 4 = 72 bytes.
    EXPECT_EQ(calculada - lee("/OBRAS/N.Q8A").size(), 18u * (1 + 3));   // calcCim and three groups
    EXPECT_FALSE(vdir_existe_fichero(ehp));
    cad_libera(ehp);
    obra_libera(&o);
}

TEST_F(FicheroObra, FicheroQueNoExisteYFicheroDeUltimaObra)
{
    const char *ult = obra_nombre_fich_ultima_obra(CIERTO, FALSO);
    // A last-job file is put there first, so that its absence after the failed reading shows that
    // the reader removed it.
    obra_graba_ultima_obra("/OBRAS/OTRA.Q8E", CIERTO, FALSO);
    obra_t o;
    obra_crea(&o, CIERTO, FALSO);
    o.nombre = cad_duplica("/OBRAS/NADA.Q8E");
    EXPECT_FALSE(obra_lee(&o, NULL));
    char *t = msg_expande_entorno("#905#");
    EXPECT_STREQ(o.titulo_1, t);
    msg_libera(t);
    EXPECT_FALSE(vdir_existe_fichero(ult));
    EXPECT_EQ(o.numGrupos, 0);

    // While the job file is open there is no last-job file; once closed it
    // names the job.  The job's point set is prepared by the column-entry
    // service; here that service gives the set data of its own, written and
    // read with the job file open, and each look whether a last-job file is
    // there.
    static bool visto;
    // Counts the looks. These two are static because the hooks below are plain function pointers
    // made from lambdas without captures, which can reach static variables but not locals.
    static int miradas;
    visto = true;
    miradas = 0;
    static const cota_ganchos_t ganchos = [] {
        cota_ganchos_t g{};
        g.libera_datos = [](void *d) { mem_free(d); };
        g.graba_datos = [](const void *d, FILE *f) -> int32_t {
            miradas++;
            // Once false it stays false, so a single look that finds a last-job file is remembered
            // until the check at the end.
            visto = visto && !vdir_existe_fichero(obra_nombre_fich_ultima_obra(CIERTO, FALSO));
            bin_graba_ushort(*(const uint16_t *)d, f);
            return 1;
        };
        g.lee_datos = [](void **d, FILE *f, uint16_t) {
            miradas++;
            visto = visto && !vdir_existe_fichero(obra_nombre_fich_ultima_obra(CIERTO, FALSO));
            // The data may already exist, since the service below makes them when a job is
            // created. They are allocated just when missing, so the earlier block is not lost.
            if (*d == NULL) *d = mem_calloc(1, sizeof(uint16_t));
            *(uint16_t *)*d = bin_lee_ushort(f);
        };
        return g;
    }();
    // Starts from a copy of the registered services and replaces one entry, so the other services
    // go on working as before.
    entpil_servicios_t s = *entpil_servicios();
    s.cotacond_prepara_puntos = [](geo_t *puntos, uint16_t) {
        puntos->pfunc = &ganchos;
        if (puntos->pdatos == NULL) puntos->pdatos = mem_calloc(1, sizeof(uint16_t));
    };
    entpil_registra_servicios(&s);
    obra_t w;
    obra_crea(&w, CIERTO, FALSO);
    *(uint16_t *)w.puntos->pdatos = 77;
    // The file names another job again before the writing, so that finding SI.Q8E in it afterwards
    // can only come from obra_graba. The same is done before the reading.
    obra_graba_ultima_obra("/OBRAS/OTRA.Q8E", CIERTO, FALSO);
    w.nombre = cad_duplica("/OBRAS/SI.Q8E");
    w.titulo_1 = cad_duplica("SI");
    obra_graba(&w);
    EXPECT_EQ(miradas, 1);
    EXPECT_STREQ(prueba_toma(obra_lee_ultima_obra(CIERTO, FALSO)).c_str(), "/OBRAS/SI.Q8E");
    obra_t r;
    obra_crea(&r, CIERTO, FALSO);
    r.nombre = cad_duplica("/OBRAS/SI.Q8E");
    obra_graba_ultima_obra("/OBRAS/OTRA.Q8E", CIERTO, FALSO);
    EXPECT_TRUE(obra_lee(&r, NULL));
    EXPECT_EQ(miradas, 2);
    EXPECT_EQ(*(const uint16_t *)r.puntos->pdatos, 77);
    EXPECT_TRUE(visto);
    EXPECT_STREQ(prueba_toma(obra_lee_ultima_obra(CIERTO, FALSO)).c_str(), "/OBRAS/SI.Q8E");
    obra_libera(&r);
    obra_libera(&w);
    obra_libera(&o);
    // Puts the tests' own services back, after the jobs that use the hooks above have been freed.
    prueba_registra_servicios_entpil();
}

TEST_F(FicheroObra, MaterialFueraDeLaNormaTomaElDeDefectoConAviso)
{
    obra_t o;
    obra_crea(&o, CIERTO, FALSO);
    o.nombre = cad_duplica("/OBRAS/M.Q8E");
    o.titulo_1 = cad_duplica("M");
    obra_graba(&o);
    std::string bytes = lee("/OBRAS/M.Q8E");
    // The first slot's index, right after the three codes.
    const size_t b7 = 1 + 2 + 18 + 3 + 1 + 1 + 8 + 6;
    ASSERT_EQ(bytes.substr(b7, 2), u16(o.horm_forjados.indice));
    // Two bytes replace two bytes, so all later items keep their place and the index is the one
    // thing that differs.
    bytes.replace(b7, 2, u16(999));
    prueba_escribe("/OBRAS/M.Q8E", bytes);
    obra_t r;
    obra_crea(&r, CIERTO, FALSO);
    r.nombre = cad_duplica("/OBRAS/M.Q8E");
    // Message boxes pile up over the process; they are cleared before the reading so that the
    // count of one below belongs to this file.
    plat_caja_reinicia();
    ASSERT_TRUE(obra_lee(&r, NULL));
    EXPECT_EQ(r.horm_forjados.indice, DatMater.hormDefecto);
    EXPECT_STREQ(r.horm_forjados.nombre, DatMater.hormigon[DatMater.hormDefecto].nombre);
    EXPECT_EQ(prueba_cajas_con("no existe en los materiales de la norma"), 1) << prueba_cajas();
    plat_caja_reinicia();
    obra_libera(&r);
    obra_libera(&o);
}

TEST_F(FicheroObra, ResultadosConDiametrosQueLasPantallasNoAdmitenSeBorran)
{
    obra_t o;
    rica(&o, "/OBRAS/R.Q8A");
    // The column bar series' diameter 1 is no longer usable in walls.
    serie_diametros_t *s = &o.datosRes.serie[o.acero_barras_pilares.serie];
    ASSERT_GT(s->numDiams, 1);
    s->diam[1].utilizable_en_pilares = CIERTO;
    // The diameter stays valid for columns and becomes invalid for walls alone, so the check of
    // the walls is what must react.
    s->diam[1].utilizable_en_pantallas = FALSO;
    if (s->diam[1].datosPil == NULL) {
        s->diam[1].datosPil = (datos_pil_t *)mem_calloc(1, sizeof(datos_pil_t));
        // One minimum stirrup index for each bar series, the length that the column data of a
        // diameter have elsewhere.
        s->diam[1].datosPil->indDiamEstrMin = (uint16_t *)mem_calloc(o.datosRes.numSeries, sizeof(uint16_t));
    }
    // Makes one wall reinforcement use the diameter barred above. The file is written without
    // complaint; the check belongs to the reading.
    armado(&o, 1)->caraDer.indDiamV = 1;
    obra_graba(&o);
    obra_libera(&o);

    obra_t r;
    obra_crea(&r, CIERTO, CIERTO);
    r.nombre = cad_duplica("/OBRAS/R.Q8A");
    plat_caja_reinicia();
    ASSERT_TRUE(obra_lee(&r, NULL));
    // One bad diameter in one wall takes away all the results and the calculation as well, not
    // just that wall's reinforcement.
    EXPECT_FALSE(r.con_resultados);
    EXPECT_FALSE(r.calculada);
    EXPECT_EQ(r.pantallas->geoUsada[0].pantUsada.result, nullptr);
    EXPECT_EQ(r.pantallas->geoUsada[0].pantUsada.calc, nullptr);
    EXPECT_EQ(r.calcCim, nullptr);
    EXPECT_EQ(prueba_cajas_con("ya no se puede emplear en pantallas"), 1) << prueba_cajas();
    EXPECT_EQ(prueba_cajas_con("hay que volver a calcularla"), 1);
    plat_caja_reinicia();
    INVARIANTES(r);
    obra_libera(&r);
}

// Last: a debug header makes every later header of the process a debug one.
TEST_F(FicheroObra, FicheroDeDepuracionConSusMarcasDeTipo)
{
    setenv("GRABARCONDEBUG", "", 1);
    obra_t o;
    rica(&o, "/OBRAS/D.Q8A");
    obra_graba(&o);
    obra_libera(&o);
    const std::string bytes = lee("/OBRAS/D.Q8A");
    // 28 bytes: the debug byte, three for the marked version, 18 for the signature and 6 for
    // "Rica". The strings of the header carry no mark, or the sum would be larger.
    const size_t cabecera = 1 + 3 + 18 + 6;   // debug byte, 'u' and version, signature, "Rica"
    ASSERT_GT(bytes.size(), cabecera + 4);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 'u');
    EXPECT_EQ(bytes.substr(cabecera, 2), "b\x01");   // B1's presence byte, marked

    obra_t r;
    obra_crea(&r, CIERTO, CIERTO);
    r.nombre = cad_duplica("/OBRAS/D.Q8A");
    ASSERT_TRUE(obra_lee(&r, NULL));
    INVARIANTES(r);
    obra_graba(&r);
    obra_libera(&r);
    EXPECT_EQ(lee("/OBRAS/D.Q8A"), bytes);

    std::string mal = bytes;
    // The mark 'b' announces a byte; 'd' in its place must stop the reader even though the value
    // behind it is intact.
    mal[cabecera] = 'd';   // a wrong type mark
    prueba_escribe("/OBRAS/D.Q8A", mal);
    EXPECT_EXIT(
        {
            obra_t x;
            obra_crea(&x, CIERTO, CIERTO);
            x.nombre = cad_duplica("/OBRAS/D.Q8A");
            obra_lee(&x, NULL);
            std::exit(0);
        },
        testing::ExitedWithCode(4), "Error leyendo fichero .*D.Q8A");
    unsetenv("GRABARCONDEBUG");
}

}   // namespace

namespace {

TEST_F(FicheroObra, AceroIncompatibleConUnHormigonSeAvisa)
{
    obra_t o;
    obra_crea(&o, CIERTO, FALSO);
    ASSERT_GT(DatMater.numAceros, 0);
    ASSERT_GT(DatMater.numHorms, 0);
    mat_acero_horm_t &par = DatMater.mat_acero[0].hormigon[0];
    // The table of materials is shared by the whole process, so the entry is saved here and put
    // back before the test ends.
    const int16_t antes = par.compatibilidad;
    par.compatibilidad = CIERTO;
    plat_caja_reinicia();
    EXPECT_TRUE(obra_acero_compatible(0, 0));
    EXPECT_EQ(plat_caja_num_mostradas(), 0);
    par.compatibilidad = FALSO;
    EXPECT_FALSE(obra_acero_compatible(0, 0));
    // The text stops at "hormig", so the match does not depend on how the rest of that word is
    // encoded.
    std::string esperado = std::string("El acero ") + DatMater.acero[0].nombre + " no es compatible con el hormig";
    EXPECT_EQ(prueba_cajas_con(esperado), 1) << prueba_cajas();
    par.compatibilidad = antes;
    plat_caja_reinicia();
    obra_libera(&o);
}

}   // namespace

namespace {

TEST_F(FicheroObra, LaConfiguracionTomaLasNormasDeLaObraGrabada)
{
    obra_t o;
    obra_crea(&o, CIERTO, FALSO);
    o.nombre = cad_duplica("/OBRAS/NORMA.Q8E");
    o.titulo_1 = cad_duplica("Norma");
    // Picks a code that differs from the one the new job has: 2 when it is 1, otherwise 1. With
    // the same code the test could not tell a written configuration from an untouched one.
    const int32_t otra = o.normaHorm == 1 ? 2 : 1;
    obra_cambia_norma_hormigon(&o, otra);
    obra_graba(&o);
    internacional_t c{};
    // The record starts zeroed and is filled from the stored configuration, which obra_graba must
    // have brought to the codes of the job.
    conf_lee_internacional(&c);
    EXPECT_EQ(c.norma, otra);
    EXPECT_EQ(c.normaAceroConf, o.normaAceroConf);
    EXPECT_EQ(c.normaAceroLam, o.normaAceroLam);

    // Read back, the job keeps the code it was written with.
    obra_t r;
    obra_crea(&r, CIERTO, FALSO);
    r.nombre = cad_duplica("/OBRAS/NORMA.Q8E");
    ASSERT_TRUE(obra_lee(&r, NULL));
    EXPECT_EQ(r.normaHorm, otra);
    // Reading sets the code in the job and also in the shared table of materials; both have to
    // agree, because indices of materials are looked up in that table.
    EXPECT_EQ(DatMater.normaHorm, otra);
    obra_libera(&r);
    obra_libera(&o);
}

}   // namespace
