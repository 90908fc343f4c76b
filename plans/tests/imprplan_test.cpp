// Tests of a run of plans on a callback table whose slots draw small plans
// (a rectangle and the plan's number and group as texts) into the run's
// plot folder and write their drawings into the composition list: the
// order of the calls over two devices, the list's header and sections, the
// texts the composition gets, the plot files present while it runs and
// deleted after it (another folder's and an older file kept), a NULL slot
// and definitions PLANTA.PLT lacks left out and said, a key that is no
// plain name refused before anything is drawn, a list that cannot be
// written launching nothing, the scale change's re-production, the
// movable-text callback, and the layout of a device's quantity tables.
#include "imprplan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../../output/tests/prueba_salidas.h"
#include "defplano.h"
#include "fncplano.h"
#include "lineasrep.h"
#include "planos.h"
#include "plat_caja.h"
#include "prueba_informes.h"
#include "prueba_lista_dibujos.h"
#include "tipopl.h"
#include "tpllista.h"
#include "velkdir.h"
#include "velkperi.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_primitivas.h"

namespace {

struct Registro {
    std::vector<std::string> llamadas;
    std::string clave = "OBRA1";
    std::vector<std::string> ficherosEnComposicion;
    std::string nombreComposicion, planta1, titulo;
    int familias = 0;
    BOOL sinEtiquetas = FALSO;
    BOOL respuestaTexto = CIERTO;
    std::string textoMovido;
    std::filesystem::path raiz;   // the drive's C folder
} s_r;

std::vector<std::string> ficheros(const std::filesystem::path &carpeta)
{
    std::vector<std::string> r;
    if (!std::filesystem::exists(carpeta)) return r;
    for (auto &e : std::filesystem::directory_iterator(carpeta)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

// One drawing: its plot file in the run's folder and its family in the list.
void dibujo(FILE *lista, const char *base, int numPlano, int grupo)
{
    char nombre[16], ruta[VELK_MAX_PATH];
    snprintf(nombre, sizeof nombre, "%s%02d%02d", base, numPlano, grupo);
    vplan_nombre_fichero_plano("VELK3D", s_r.clave.c_str(), nombre, ruta);
    vplan_salida_t *s = vplan_crea_salida_fpl(ruta);
    ASSERT_NE(s, nullptr) << ruta;
    vplan_rectangulo(s, 0, 0, 0.2, 0.1);
    char texto[32];
    snprintf(texto, sizeof texto, "%d/%d", numPlano, grupo);
    vplan_texto(s, texto, 0.1, 0.05, 11, 0.003, 0.0024, 1, 0, 0);
    vplan_cierra_salida(s);
    tpl_graba_familia(lista, 1, NULL, NULL, NULL);
    tpl_graba_dibujo(lista, 0, 1, nombre, FALSO);
    fputs("1\r\n", lista);
    tpl_graba_datos_dibujo(lista, 0, 0, 0, 0, NULL, NULL);
    tpl_graba_rectangulo(lista, 0.2, 0.1);
    tpl_graba_linea(lista, nombre, TPL_MAX_NOMBRE_PARTE);
    tpl_graba_linea(lista, ruta, TPL_MAX_RUTA_PLANO);
    fputs("0\r\n", lista);
}

char *clave_obra(const char *, obra_t *)
{
    s_r.llamadas.push_back("clave");
    return cad_duplica(s_r.clave.c_str());
}
void inicio() { s_r.llamadas.push_back("inicio"); }
void fin() { s_r.llamadas.push_back("fin"); }
int16_t planta(const char *, const char *, obra_t *, int16_t, int16_t, const int16_t *, int16_t numPlano, FILE *lista,
               int32_t, int16_t g0, int16_t g1, defplano_planta_t *def, char *const *, char *const *, double, int16_t,
               int16_t, int16_t, int16_t, const void *, const void *, void *, void *, int16_t *, int16_t *, int16_t,
               int16_t, array_t *, int16_t cargas, pln_plano_de_planta_t)
{
    s_r.llamadas.push_back(std::string(cargas ? "cargas " : "planta ") + std::to_string(numPlano) + " " +
                           (def != NULL && def->nombre != NULL ? def->nombre : "?"));
    for (int g = g0; g <= g1; g++) dibujo(lista, "PL", numPlano, g);
    return 1;
}
// One family a group of the plan's range, as the run counts them.
int16_t vigas(const char *, const char *, obra_t *, int16_t numGrupos, const int16_t *, int16_t numPlano, FILE *lista,
              char *const *, char *const *, void *datos, const void *, const void *, void *, void *, int16_t *,
              int16_t *, int16_t)
{
    s_r.llamadas.push_back("vigas " + std::to_string(numPlano));
    const pl_vigas_t *v = static_cast<const pl_vigas_t *>(datos);
    const int ultimo = v->final == USHRT_MAX ? numGrupos : v->final;
    for (int k = 0; k <= ultimo - v->inicial; k++) dibujo(lista, "VI", numPlano, k);
    return 1;
}
int16_t replanteo(const char *, const char *, obra_t *, int16_t, int16_t, const int16_t *, int16_t numPlano,
                  FILE *lista, int32_t, void *datos, defplano_planta_t *, char *const *, char *const *, int16_t,
                  int16_t, const void *, const void *, lineasReplanteo_t *lineas, int16_t, int16_t, array_t *,
                  pln_plano_de_planta_t)
{
    s_r.llamadas.push_back("replanteo " + std::to_string(numPlano) + (lineas != NULL ? " con lineas" : ""));
    const replanteo_t *r = static_cast<const replanteo_t *>(datos);
    for (int g = r->primero; g <= r->ultimo; g++) dibujo(lista, "RE", numPlano, g);
    return 1;
}
// The program's floor drawer the setting-out sheets are drawn with (never
// called by the recording builders above).
int16_t planta_de_hoja(const char *, obra_t *, int16_t, int16_t, defplano_planta_t *, double, int16_t, int16_t, BYTE)
{
    return 1;
}
int16_t cambio_nombre(obra_t *, const char *clave, double, double)
{
    s_r.textoMovido = clave;
    return (int16_t)s_r.respuestaTexto;
}
void borra_planos(obra_t *) { s_r.llamadas.push_back("borra"); }
lineasReplanteo_t *lineas_de_cota(const char *, obra_t *, int16_t)
{
    s_r.llamadas.push_back("lineas");
    return static_cast<lineasReplanteo_t *>(mem_calloc(1, sizeof(lineasReplanteo_t)));
}
int16_t despiece(const char *, const char *, obra_t *, int16_t numPlano, FILE *lista, int32_t, void *datos,
                 const void *, const void *, void *, void *, int16_t *, int16_t *, int16_t, int16_t, int16_t, array_t *)
{
    s_r.llamadas.push_back("despiece " + std::to_string(numPlano));
    const desp_pil_t *d = static_cast<const desp_pil_t *>(datos);
    for (int p = d->inicial; p <= d->final; p++) dibujo(lista, "DP", numPlano, p);
    return 1;
}
BOOL cargcim(obra_t *, uint16_t numPlano, FILE *lista, int32_t, const void *, const void *, const void *,
             const void *lineas, int32_t, BOOL, array_t *)
{
    s_r.llamadas.push_back("cargcim " + std::to_string(numPlano) + (lineas != NULL ? " con lineas" : ""));
    dibujo(lista, "CC", numPlano, 0);
    return CIERTO;
}

// The quantity tables' slots (no table is drawn by these tests).
void *medicion_vigas(obra_t *, int16_t) { return NULL; }
const void *diametro(obra_t *, const void *) { return NULL; }
array_t *predeterminadas(obra_t *) { return NULL; }
void aceros(void *, obra_t *, int16_t reales, int16_t pilares, int16_t plantas,
            pln_aceros_de_armaduras_predeterminadas_t pred)
{
    s_r.llamadas.push_back("aceros " + std::to_string(reales) + std::to_string(pilares) + std::to_string(plantas) +
                           (pred == predeterminadas ? " con predeterminadas" : ""));
}
int16_t porticos_reales(obra_t *, int16_t grupo, double, double, int16_t, double *ancho)
{
    s_r.llamadas.push_back("porticos " + std::to_string(grupo));
    *ancho = 0.03;
    return CIERTO;
}

// The test composition: what it finds while it runs.
int16_t composicion(const char *nombre, const texto_var_t *textos, int16_t, imprplan_mueve_texto_t mueve,
                    const char *, void *, BOOL sinEtiquetas)
{
    s_r.llamadas.push_back("composicion");
    s_r.nombreComposicion = nombre;
    s_r.familias = textos->numTotalFamilias;
    s_r.sinEtiquetas = sinEtiquetas;
    double l = 0.;
    const char *t = vplan_expande_texto("@PLANTA", 1, 0, textos, NULL, 0, 0.003, 0.0024, 0, &l);
    s_r.planta1 = t != NULL ? t : "";
    t = vplan_expande_texto("@TITULO", -1, 0, textos, NULL, 0, 0.003, 0.0024, 0, &l);
    s_r.titulo = t != NULL ? t : "";
    s_r.ficherosEnComposicion = ficheros(s_r.raiz / ("usr/VELK/PLANOS/VELK3D/" + s_r.clave));
    // the list read by the composition's rules, every plot file it names there
    const prueba_lista_dibujos_t leida =
        prueba_lista_dibujos(UnidadPrueba::lee(s_r.raiz / "usr/VELK/TEMPORAL/DIBUJOS.LST"), 2);
    EXPECT_TRUE(leida.ok) << leida.error;
    for (const std::string &f : prueba_lista_dibujos_ficheros(leida)) EXPECT_TRUE(vdir_existe_fichero(f.c_str())) << f;
    EXPECT_NE(imprplan_fnc_planos_actual(), nullptr);
    mueve("NOMVIG_G01P002T00R01", 0.1, 0.2);
    return 1;
}

const std::map<uint32_t, std::string> TEXTOS = {{860, "CLAVE"},  {861, "TITULO"}, {862, "TITULO_2"},
                                                {863, "PLANTA"}, {864, "NOMBRE"}, {1631, "Plantas %d a %d"}};
const int16_t GRUPOS[2] = {1, 2};   // floors 1; 2 and 3
char *const NOMBRES_GRUPO[2] = {(char *)"Primera", (char *)"Tipo"};
char *const NOMBRES_PLANTA[4] = {(char *)"Cimentacion", (char *)"Planta 1", (char *)"Planta 2", (char *)"Cubierta"};

class ProduccionPlanos : public PruebaCatalogo {
protected:
    ProduccionPlanos() : PruebaCatalogo(2400, TEXTOS) {}
    void SetUp() override
    {
        PruebaCatalogo::SetUp();
        escribe_fuentes_simples(unidad);
        std::filesystem::create_directories(unidad.en("usr/VELK/TEMPORAL"));
        s_r = Registro();
        s_r.raiz = unidad.en("");
        imprplan_registra_composicion(composicion);
        fncPlantas_t *pl = fncplano_crea_fnc_plantas(inicio, fin, planta, vigas, NULL, NULL, replanteo, NULL, NULL,
                                                     NULL, cambio_nombre, borra_planos, NULL, NULL, planta_de_hoja);
        fncPilares_t *pi = fncplano_crea_fnc_pilares(clave_obra, NULL, NULL, NULL, NULL, NULL, NULL, NULL, despiece,
                                                     NULL, NULL, NULL, NULL, cargcim, lineas_de_cota, porticos_reales,
                                                     NULL);
        fnc = fncplano_crea_principal(CIERTO, FALSO, pl, pi, fncplano_crea_fnc_aire_acondicionado(NULL, NULL),
                                      fncplano_crea_tabla4(NULL, NULL, NULL, NULL),
                                      fncplano_crea_fnc_mediciones(medicion_vigas, diametro, aceros));
        tipos.numero = 2;
        tipos.plano = static_cast<defplano_planta_t *>(mem_calloc(2, sizeof(defplano_planta_t)));
        tipos.plano[0].nombre = cad_duplica("Plano completo");
        tipos.plano[1].nombre = cad_duplica("Plano de cargas");
        tipos.plano[1].ot_cargas = 1;
        perifericos.numero = 2;
        perifericos.lista = static_cast<periferico_t *>(mem_calloc(2, sizeof(periferico_t)));
        strcpy(perifericos.lista[0].nombre, "Trazador");
        strcpy(perifericos.lista[1].nombre, "Fichero DXF");
        perifericos.lista[1].tipo = PT_DXF;
    }
    void TearDown() override
    {
        imprplan_registra_composicion(NULL);
        fncplano_libera(fnc);
        defplano_libera_planta(&tipos);
        mem_free(perifericos.lista);
        for (plano_t &p : planos_) mem_free(p.detalles);
        PruebaCatalogo::TearDown();
    }
    plano_t &anyade(int32_t tipo, int32_t periferico)
    {
        plano_t p = {};
        p.tipo = tipo;
        p.periferico = periferico;
        p.dibujar = CIERTO;
        planos_.push_back(p);
        return planos_.back();
    }
    int32_t corre(imprplan_resultado_t *r, uint16_t cambio = IMPRPLAN_TODOS, array_t *fpls = NULL)
    {
        tipopl.numero = (int32_t)planos_.size();
        tipopl.lista = planos_.data();
        tipopl.numCajetines = 2;   // each device's title block: none
        tipopl.listaCaj = cajetines_;
        return imprplan_produce_planos(NULL, "EJEMPLO", obra(), 2, 3, GRUPOS, "Viviendas en Velk", NOMBRES_GRUPO,
                                       NOMBRES_PLANTA, &tipos, &tipopl, &perifericos, PRG_TRABEX, 1, NULL, NULL,
                                       cambio, fpls, fnc, r);
    }
    // The list of five plans over two devices.
    void lista_de_dos_dispositivos()
    {
        plano_t &pl = anyade(PLANO_PLANTA, 0);
        pl.u.pl_planta.inicial = 0;
        pl.u.pl_planta.final = 1;
        plano_t &re = anyade(PLANO_REPLANTEO, 0);
        re.u.pl_replanteo.por_grupo = CIERTO;
        re.u.pl_replanteo.primero = 1;
        re.u.pl_replanteo.ultimo = 2;
        plano_t &dp = anyade(DESPIECE_PILARES, 1);
        dp.u.desp_pil.inicial = 1;
        dp.u.desp_pil.final = 2;
        anyade(CARGAS_CIMENTACION, 1).u.pl_cargas_cim.con_posicion = CIERTO;
        plano_t &vi = anyade(PLANO_VIGAS, 0);
        vi.u.pl_vigas.inicial = vi.u.pl_vigas.final = 1;
    }
    std::vector<std::string> cajas() const
    {
        std::vector<std::string> r;
        for (int i = 0; i < plat_caja_num_mostradas(); i++) r.push_back(plat_caja_mostrada(i)->texto);
        return r;
    }
    static obra_t *obra() { return reinterpret_cast<obra_t *>(&s_r); }   // handed through, never read
    std::filesystem::path carpeta() const { return unidad.en("usr/VELK/PLANOS/VELK3D/" + s_r.clave); }
    std::string lista() const { return UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST")); }

    fncPlanos *fnc = NULL;
    lista_planos_planta_t tipos = {};
    lista_perifericos_t perifericos = {};
    tipo_plano_t tipopl = {};
    std::vector<plano_t> planos_;
    cajetin_plano_t cajetines_[2] = {{0, CAJ_NINGUNO, 0, 0, ""}, {1, CAJ_NINGUNO, 0, 0, ""}};
};

TEST_F(ProduccionPlanos, DosDispositivosEnOrden)
{
    lista_de_dos_dispositivos();
    // an older file of the folder and another job's folder stay
    std::filesystem::create_directories(carpeta());
    UnidadPrueba::escribe(carpeta() / "VIEJO.FPL", "x");
    std::filesystem::create_directories(unidad.en("usr/VELK/PLANOS/VELK3D/OTRA"));
    UnidadPrueba::escribe(unidad.en("usr/VELK/PLANOS/VELK3D/OTRA/PL0100.FPL"), "y");
    imprplan_resultado_t r;
    ASSERT_EQ(corre(&r), 0);
    const std::vector<std::string> orden = {"clave",        "inicio",        "planta 1 Plano completo",
                                            "lineas",       "replanteo 2 con lineas", "vigas 1",
                                            "despiece 1",   "cargcim 1 con lineas",   "fin",
                                            "composicion",  "borra"};
    EXPECT_EQ(s_r.llamadas, orden);
    EXPECT_EQ(r.dibujados, 5);
    EXPECT_EQ(r.noDibujados, 0);
    EXPECT_TRUE(r.listaEscrita);
    EXPECT_TRUE(r.lanzada);
    // drawings: floor plan 2 groups, setting-out 2, beams 1; column details 2, foundation loads 1
    EXPECT_EQ(s_r.familias, 8);
    EXPECT_EQ(s_r.nombreComposicion, "VELK3D/OBRA1");
    EXPECT_EQ(s_r.planta1, "0");   // the first drawing: the foundation's group
    EXPECT_EQ(s_r.titulo, "Viviendas en Velk");
    EXPECT_TRUE(s_r.sinEtiquetas);
    EXPECT_EQ(s_r.textoMovido, "NOMVIG_G01P002T00R01");
    const std::vector<std::string> durante = {"CC0100.FPL", "DP0101.FPL", "DP0102.FPL", "PL0100.FPL", "PL0101.FPL",
                                              "RE0201.FPL", "RE0202.FPL", "VI0100.FPL", "VIEJO.FPL"};
    EXPECT_EQ(s_r.ficherosEnComposicion, durante);
    EXPECT_EQ(ficheros(carpeta()), std::vector<std::string>{"VIEJO.FPL"});
    EXPECT_TRUE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/VELK3D/OTRA/PL0100.FPL")));
    // the list: the run's name, two sections, each device's name and index and its families
    const std::string l = lista();
    EXPECT_EQ(l.rfind("VELK3D/OBRA1\r\n2\r\nTrazador\r\n0\r\n5\r\n", 0), 0u) << l;
    EXPECT_NE(l.find("Fichero DXF\r\n1\r\n3\r\n"), std::string::npos) << l;
    EXPECT_NE(l.find("CC0100"), std::string::npos);
    EXPECT_TRUE(cajas().empty());
    // read back by the composition's rules: every part names a plot file of the run
    const prueba_lista_dibujos_t pl = prueba_lista_dibujos(l, 2);
    ASSERT_TRUE(pl.ok) << pl.error;
    ASSERT_EQ(pl.perifericos.size(), 2u);
    EXPECT_EQ(pl.perifericos[0].nombre, "Trazador");
    EXPECT_EQ(pl.perifericos[0].familias.size(), 5u);
    EXPECT_EQ(pl.perifericos[1].nombre, "Fichero DXF");
    EXPECT_EQ(pl.perifericos[1].indice, 1);
    EXPECT_EQ(pl.perifericos[1].familias.size(), 3u);
    std::vector<std::string> nombrados;
    for (const pld_periferico_t &d : pl.perifericos)
        for (const pld_familia_t &f : d.familias)
            for (const pld_dibujo_t &dib : f.dibujos)
                for (const pld_parte_t &p : dib.partes)
                    nombrados.push_back(std::filesystem::path(p.fichero).filename().string());
    std::sort(nombrados.begin(), nombrados.end());
    nombrados.erase(std::unique(nombrados.begin(), nombrados.end()), nombrados.end());
    EXPECT_EQ(nombrados, std::vector<std::string>(durante.begin(), durante.end() - 1));   // all but VIEJO.FPL
}

// Without the list's files the folder the run made goes too.
TEST_F(ProduccionPlanos, LaCarpetaNuevaSeBorraVacia)
{
    anyade(PLANO_VIGAS, 0).u.pl_vigas.final = 2;
    imprplan_resultado_t r;
    ASSERT_EQ(corre(&r), 0);
    EXPECT_EQ(s_r.familias, 3);
    EXPECT_EQ(s_r.ficherosEnComposicion, (std::vector<std::string>{"VI0100.FPL", "VI0101.FPL", "VI0102.FPL"}));
    EXPECT_FALSE(std::filesystem::exists(carpeta()));
    // no plan of the floor kinds: the floor plans' run is never opened
    EXPECT_EQ(s_r.llamadas, (std::vector<std::string>{"clave", "vigas 1", "composicion", "borra"}));
}

// A slot the table lacks, a definition PLANTA.PLT does not hold, a loads
// plan over a definition that is none, a sibling kind: each left out and
// said; the rest drawn.
TEST_F(ProduccionPlanos, PlanosQueNoSeDibujan)
{
    prueba_omite(20);   // the reports answered Ignore
    fnc->fncPlantas->pln_plano_vigas = NULL;
    anyade(PLANO_VIGAS, 0);
    anyade(PLANO_PLANTA, 0).u.pl_planta.numPlanoTipo = 2;
    anyade(PLANO_CARGAS, 0).u.pl_planta.numPlanoTipo = 0;
    anyade(PLANO_CARGAS, 0).u.pl_planta.numPlanoTipo = 1;
    anyade(PLANO_ESCALERAS, 0);
    imprplan_resultado_t r;
    ASSERT_EQ(corre(&r), 0);
    EXPECT_EQ(r.dibujados, 1);
    EXPECT_EQ(r.noDibujados, 4);
    ASSERT_EQ(s_r.llamadas.size(), 6u);   // the floor plans' start and end around the one loads plan drawn
    EXPECT_EQ(s_r.llamadas[1], "inicio");
    EXPECT_EQ(s_r.llamadas[2].rfind("cargas ", 0), 0u) << s_r.llamadas[2];
    EXPECT_NE(s_r.llamadas[2].find("Plano de cargas"), std::string::npos);
    EXPECT_EQ(s_r.llamadas[3], "fin");
    const auto c = cajas();
    std::string todas;
    for (const auto &t : c) todas += t + "\n";
    for (const char *t : {"Plano 1 de la lista (tipo 2) no dibujado", "Plano 2 de la lista (tipo 1) no dibujado",
                          "Plano 3 de la lista (tipo 22) no dibujado", "Plano 5 de la lista (tipo 15) no dibujado",
                          "el programa no tiene la funci"})
        EXPECT_NE(todas.find(t), std::string::npos) << t << "\n" << todas;
    EXPECT_EQ(todas.find("Plano 4 de la lista"), std::string::npos) << todas;
}

// A setting-out plan run by a table without the program's floor drawer
// (the column-entry mode's): left out and said as a plan without its
// builder, the builder never called (it ended the run on its assertion);
// the other plans drawn.
TEST_F(ProduccionPlanos, ReplanteoSinElDibujoDePlantaSeDejaFuera)
{
    prueba_omite(20);   // the reports answered Ignore
    fnc->fncPlantas->pln_plano_de_planta = NULL;
    plano_t &re = anyade(PLANO_REPLANTEO, 0);
    re.u.pl_replanteo.por_grupo = CIERTO;
    re.u.pl_replanteo.primero = 1;
    re.u.pl_replanteo.ultimo = 2;
    anyade(PLANO_VIGAS, 0);
    imprplan_resultado_t r;
    ASSERT_EQ(corre(&r), 0);
    EXPECT_EQ(r.dibujados, 1);
    EXPECT_EQ(r.noDibujados, 1);
    for (const std::string &l : s_r.llamadas) EXPECT_EQ(l.rfind("replanteo", 0), std::string::npos) << l;
    std::string todas;
    for (const auto &t : cajas()) todas += t + "\n";
    for (const char *t : {"Plano 1 de la lista (tipo 4) no dibujado", "el programa no tiene la funci"})
        EXPECT_NE(todas.find(t), std::string::npos) << t << "\n" << todas;
}

// Keys that are no plain name of at most 8 characters: refused before
// anything is drawn or written.
TEST_F(ProduccionPlanos, ClavesRechazadas)
{
    lista_de_dos_dispositivos();
    for (const char *clave : {"../A", "", "NUEVEXXXX", "A/B", "..", "A.B"}) {
        SCOPED_TRACE(clave);
        s_r.llamadas.clear();
        s_r.clave = clave;
        plat_caja_reinicia();
        imprplan_resultado_t r;
        EXPECT_EQ(corre(&r), -1);
        EXPECT_EQ(s_r.llamadas, std::vector<std::string>{"clave"});
        EXPECT_EQ(cajas().size(), 1u);
        EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST")));
        EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/PLANOS/VELK3D")));
    }
}

// A composition list that cannot be written launches nothing; the run's plot files go.
TEST_F(ProduccionPlanos, ListaQueNoSeEscribe)
{
    lista_de_dos_dispositivos();
    std::filesystem::create_directories(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));   // a folder in its place
    imprplan_resultado_t r;
    ASSERT_EQ(corre(&r), 0);
    EXPECT_FALSE(r.listaEscrita);
    EXPECT_FALSE(r.lanzada);
    EXPECT_EQ(std::find(s_r.llamadas.begin(), s_r.llamadas.end(), "composicion"), s_r.llamadas.end());
    EXPECT_FALSE(std::filesystem::exists(carpeta()));
    EXPECT_FALSE(cajas().empty());
}

// Without a composition it is said after the list is written; the files go.
TEST_F(ProduccionPlanos, SinComposicion)
{
    imprplan_registra_composicion(NULL);
    lista_de_dos_dispositivos();
    imprplan_resultado_t r;
    ASSERT_EQ(corre(&r), 0);
    EXPECT_TRUE(r.listaEscrita);
    EXPECT_FALSE(r.lanzada);
    EXPECT_NE(lista().find("VI0100"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(carpeta()));
    const auto c = cajas();
    ASSERT_EQ(c.size(), 1u);
    EXPECT_NE(c[0].find("no disponible"), std::string::npos) << c[0];
    EXPECT_EQ(imprplan_fnc_planos_actual(), nullptr);
}

// A scale change re-produces one entry into CAMBESC.TMP, without the list's
// header, and launches nothing; the counting pass still covers every entry.
TEST_F(ProduccionPlanos, CambioDeEscala)
{
    lista_de_dos_dispositivos();
    std::filesystem::create_directories(carpeta());   // the running composition's folder
    array_t *fpls = arr_Crear(0, elem_PUNTERO, 0);
    imprplan_resultado_t r;
    ASSERT_EQ(corre(&r, 4, fpls), 0);
    arr_Destruir(fpls);
    EXPECT_FALSE(r.lanzada);
    EXPECT_EQ(r.dibujados, 1);
    EXPECT_EQ(s_r.llamadas, (std::vector<std::string>{"clave", "vigas 1"}));
    const std::string t = UnidadPrueba::lee(unidad.en("usr/VELK/TEMPORAL/CAMBESC.TMP"));
    EXPECT_EQ(t.rfind("Trazador\r\n0\r\n5\r\n", 0), 0u) << t;
    EXPECT_NE(t.find("VI0100"), std::string::npos);
    EXPECT_EQ(t.find("PL0100"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST")));
    EXPECT_TRUE(std::filesystem::exists(carpeta() / "VI0100.FPL"));   // the composition still holds its files
}

// The movable text during a composition: a displacement the program refuses
// is an internal error unless TXTMOVIL is set.
TEST_F(ProduccionPlanos, TextoMovil)
{
    anyade(PLANO_VIGAS, 0);
    s_r.respuestaTexto = FALSO;
    prueba_omite(5);
    imprplan_resultado_t r;
    {
        EntornoPrueba sin("TXTMOVIL", NULL);
        ASSERT_EQ(corre(&r), 0);
    }
    EXPECT_EQ(s_r.textoMovido, "NOMVIG_G01P002T00R01");
    EXPECT_EQ(cajas().size(), 1u);   // the internal error
    plat_caja_reinicia();
    {
        EntornoPrueba con("TXTMOVIL", "1");
        ASSERT_EQ(corre(&r), 0);
    }
    EXPECT_TRUE(cajas().empty());
    imprplan_mueve_texto("NOMVIG_G01P002T00R01", 0, 0);   // no composition: nothing
    EXPECT_TRUE(cajas().empty());
}

// Groups 1 and 3 of one floor, group 2 of three; the beam table asked for
// groups 1 and 2, the column table for floors 1, 2 and 5.
TEST_F(ProduccionPlanos, TablasDeUnDispositivo)
{
    const int16_t grupos[3] = {1, 3, 1};
    const int16_t vigas[4] = {0, 1, 1, 0}, planta[4] = {0, 0, 0, 0}, pilares[5] = {1, 1, 0, 0, 1};
    imprplan_tablas_t t;
    ASSERT_TRUE(imprplan_crea_tablas_medicion(3, 5, grupos, vigas, pilares, planta, NULL, &t));
    ASSERT_EQ(t.numTablas, 4);
    EXPECT_EQ(std::vector<int16_t>(t.tablaPorGrupo, t.tablaPorGrupo + 4), (std::vector<int16_t>{-1, 0, 1, -1}));
    EXPECT_EQ(std::vector<int16_t>(t.tablaPorPlanta, t.tablaPorPlanta + 5),
              (std::vector<int16_t>{0, 2, -1, -1, 3}));
    EXPECT_EQ(t.tablas[0].grupo, 1);
    EXPECT_TRUE(t.tablas[0].conPilares);
    EXPECT_EQ(t.tablas[1].grupo, 2);
    EXPECT_FALSE(t.tablas[1].conPilares);
    EXPECT_EQ(t.tablas[2].grupo, -1);
    EXPECT_TRUE(t.tablas[2].conPilares);
    EXPECT_TRUE(t.tablas[3].conPilares);
    imprplan_libera_tablas_medicion(&t);
}

// An empty list, or one with nothing to draw, makes nothing.
TEST_F(ProduccionPlanos, ListaVacia)
{
    imprplan_resultado_t r;
    EXPECT_EQ(corre(&r), 0);
    anyade(PLANO_VIGAS, 0).dibujar = FALSO;
    EXPECT_EQ(corre(&r), 0);
    EXPECT_TRUE(s_r.llamadas.empty());
    EXPECT_FALSE(std::filesystem::exists(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST")));
}

// The quantity tables of a device: a floor plan of groups 0 and 1 and a beam
// plan of group 1 with their tables, the column details of floors 1 and 2 in
// tables: table 0 (the foundation's floor plan), table 1 (group 1, its one
// floor's columns), table 2 (floor 2's columns); the frames' names read for
// group 1 only, the grades asked for each table (the predetermined
// reinforcement's steels with the floors' tables), all before the drawings;
// the tables' pieces in the run's folder while the composition runs, gone after.
TEST_F(ProduccionPlanos, TablasDeMedicionDeUnDispositivo)
{
    fnc->fncPlantas->pln_aceros_de_armaduras_predeterminadas = predeterminadas;
    plano_t &pl = anyade(PLANO_PLANTA, 0);
    pl.u.pl_planta.inicial = 0;
    pl.u.pl_planta.final = 1;
    pl.u.pl_planta.con_tabla_medi = CIERTO;
    plano_t &vi = anyade(PLANO_VIGAS, 0);
    vi.u.pl_vigas.inicial = vi.u.pl_vigas.final = 1;
    vi.u.pl_vigas.con_tabla_medi = CIERTO;
    plano_t &dp = anyade(DESPIECE_PILARES, 0);
    dp.u.desp_pil.inicial = 1;
    dp.u.desp_pil.final = 2;
    dp.u.desp_pil.con_despiece_en_tabla = CIERTO;
    imprplan_resultado_t r;
    ASSERT_EQ(corre(&r), 0);
    const std::vector<std::string> orden = {"clave",
                                            "aceros 001 con predeterminadas",
                                            "porticos 1",
                                            "aceros 111 con predeterminadas",
                                            "aceros 010",
                                            "inicio",
                                            "planta 1 Plano completo",
                                            "vigas 1",
                                            "despiece 1",
                                            "fin",
                                            "composicion",
                                            "borra"};
    EXPECT_EQ(s_r.llamadas, orden);
    for (const char *pieza : {"CABD0101.FPL", "SEPD0102.FPL", "PIED0103.FPL", "F00D0103.FPL", "FIND0101.FPL"})
        EXPECT_NE(std::find(s_r.ficherosEnComposicion.begin(), s_r.ficherosEnComposicion.end(), pieza),
                  s_r.ficherosEnComposicion.end())
            << pieza;
    EXPECT_EQ(std::find(s_r.ficherosEnComposicion.begin(), s_r.ficherosEnComposicion.end(), "CABD0104.FPL"),
              s_r.ficherosEnComposicion.end());
    EXPECT_FALSE(std::filesystem::exists(carpeta()));
    EXPECT_TRUE(cajas().empty());
}

// The sibling programs' plans, each drawn by its family builder with the
// program's own sub-table: the program's slot is called once and the
// family's drawing is in the composition list; without the sub-table the
// plan is said not available, left out and nothing is called.
int s_familia = 0;
int16_t rect_(vplan_salida_t *s)
{
    if (s != NULL) vplan_rectangulo(s, 0, 0, 1.0, 0.5);
    s_familia++;
    return 1;
}
struct caso_familia_t {
    int32_t tipo, programa;
    const char *base;   // the drawing's plot file
    fncPlanos *(*tabla)(bool conSubtabla);
    int llamadas = 1;   // of the program's drawing slot
};
#define SIN_RESTO nullptr, nullptr, nullptr, nullptr
// a program without a job record: only the steels of its own bars
fncMediciones_t *med_()
{
    auto *m = static_cast<fncMediciones_t *>(mem_calloc(1, sizeof(fncMediciones_t)));
    m->medv_existen_aceros_sin_obra = [](void *) {};
    return m;
}
#define CON_MEDICION nullptr, nullptr, med_(), nullptr
fncPlanos *tabla_plorix(bool con)
{
    fncPLORIX_t *x = NULL;
    if (con) {
        x = static_cast<fncPLORIX_t *>(mem_calloc(1, sizeof *x));
        x->mp_MetalPlan = [](vplan_salida_t *s, void *, int16_t, int16_t *e) { rect_(s); if (e) *e = 0; };
    }
    return fncplano_crea(PRG_PLORIX, FALSO, FALSO, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr, x, SIN_RESTO);
}
fncPlanos *tabla_placas(bool con)
{
    fncPlacas_t *x = NULL;
    if (con) {
        x = static_cast<fncPlacas_t *>(mem_calloc(1, sizeof *x));
        x->plc_plano_losas_apoyadas = [](vplan_salida_t *s, void *, int16_t, int16_t *, void **, int16_t) {
            return rect_(s);
        };
    }
    return fncplano_crea(PRG_BOLTRA, FALSO, FALSO, nullptr, nullptr, nullptr, nullptr, nullptr, x, nullptr, nullptr,
                         nullptr, nullptr, nullptr, CON_MEDICION);
}
fncPlanos *tabla_muros(bool con)
{
    fncMuros_t *x = NULL;
    if (con) {
        x = static_cast<fncMuros_t *>(mem_calloc(1, sizeof *x));
        x->ms_plano_muros_sotano = [](vplan_salida_t *s, void *, int16_t *, void **, int16_t) { return rect_(s); };
    }
    return fncplano_crea(PRG_KRAVEN, FALSO, FALSO, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, x, nullptr,
                         nullptr, nullptr, nullptr, CON_MEDICION);
}
fncInstalaciones_t *instalaciones_(bool con)
{
    if (!con) return NULL;
    auto *x = static_cast<fncInstalaciones_t *>(mem_calloc(1, sizeof(fncInstalaciones_t)));
    x->inab_ext_lpl_meldra = []() -> const char * { return "LPI"; };
    x->inab_plano_meldra = [](vplan_salida_t *s, void *, int16_t) { return rect_(s); };
    x->inab_registra_longitudinales = [](double) -> int32_t { return 1; };
    x->inab_longitudinal_meldra = [](vplan_salida_t *s, void *, int16_t, int16_t) { return rect_(s); };
    return x;
}
fncPlanos *tabla_instalaciones(bool con)
{
    return fncplano_crea(PRG_MELDRA, FALSO, FALSO, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, instalaciones_(con), nullptr, nullptr, SIN_RESTO);
}
fncPlanos *tabla_mensulas(bool con)
{
    fncMensulas_t *x = NULL;
    if (con) {
        x = static_cast<fncMensulas_t *>(mem_calloc(1, sizeof *x));
        x->mensu_plano_mensulas = [](vplan_salida_t *s, void *, int16_t *, void **, int16_t) { return rect_(s); };
    }
    return fncplano_crea(PRG_FARSEL, FALSO, FALSO, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, x, nullptr, CON_MEDICION);
}
fncPlanos *tabla_stelmox(bool con)
{
    fncSTELMOX_t *x = NULL;
    if (con) {
        x = static_cast<fncSTELMOX_t *>(mem_calloc(1, sizeof *x));
        // draws into the channel the builder has just opened
        x->dvg_plano_stelmox = [](void *, int16_t *, void **, int16_t) { return rect_(vplan_salida_actual()); };
    }
    return fncplano_crea(PRG_STELMOX, FALSO, FALSO, nullptr, x, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr, CON_MEDICION);
}
fncPlanos *tabla_escaleras(bool con)
{
    fncEscaleras_t *x = NULL;
    if (con) {
        x = static_cast<fncEscaleras_t *>(mem_calloc(1, sizeof *x));
        x->escal_plano_planta = [](vplan_salida_t *s, void *, int16_t) { return rect_(s); };
    }
    return fncplano_crea(PRG_TORVIK, FALSO, FALSO, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, x,
                         nullptr, nullptr, nullptr, CON_MEDICION);
}
fncPlanos *tabla_punzo(bool con)
{
    fncPunzo_t *x = NULL;
    if (con) {
        x = static_cast<fncPunzo_t *>(mem_calloc(1, sizeof *x));
        x->punzo_plano_punzo = [](vplan_salida_t *s, void *, int16_t *, void **, int16_t) { return rect_(s); };
    }
    return fncplano_crea(PRG_DELVIN, FALSO, FALSO, x, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                         nullptr, nullptr, nullptr, CON_MEDICION);
}
#undef SIN_RESTO
#undef CON_MEDICION
// A table whose program's sub-table went missing after it was checked;
// called again, the sub-table is put back for the table to be freed.
void *s_quitada = NULL;
template <typename T> void quita_(T *&sub)
{
    if (sub != NULL) {
        s_quitada = sub;
        sub = NULL;
    } else {
        sub = static_cast<T *>(s_quitada);
        s_quitada = NULL;
    }
}
void quita_subtabla(fncPlanos *f, int32_t tipo)
{
    switch (tipo) {
    case PLANO_PORTICOS_3D: quita_(f->fncPLORIX); break;
    case PL_LOSAS_APOYADAS: quita_(f->fncPlacas); break;
    case PL_MUROS_SOTANO: quita_(f->fncMuros); break;
    case PLANO_MELDRA:
    case PLANO_MELDRA_LONGIT: quita_(f->fncInstalaciones); break;
    case PLANO_MENSULAS: quita_(f->fncMensulas); break;
    case PLANO_STELMOX: quita_(f->fncSTELMOX); break;
    case PLANO_ESCALERAS: quita_(f->fncEscaleras); break;
    case PLANO_PUNZO: quita_(f->fncPunzo); break;
    default: break;
    }
}

TEST_F(ProduccionPlanos, PlanosDeLosOtrosProgramas)
{
    const caso_familia_t casos[] = {
        {PLANO_PORTICOS_3D, PRG_PLORIX, "PORTIC01", tabla_plorix},
        {PL_LOSAS_APOYADAS, PRG_BOLTRA, "PLACAL01", tabla_placas, 2},   // its two sides
        {PL_MUROS_SOTANO, PRG_KRAVEN, "MURSOT01", tabla_muros},
        {PLANO_MELDRA, PRG_MELDRA, "MELDRA01", tabla_instalaciones},
        {PLANO_MENSULAS, PRG_FARSEL, "MENSU01", tabla_mensulas},
        {PLANO_STELMOX, PRG_STELMOX, "STLMX01", tabla_stelmox},
        {PLANO_ESCALERAS, PRG_TORVIK, "ESCPL01", tabla_escaleras},
        {PLANO_PUNZO, PRG_DELVIN, "PUNZO01", tabla_punzo},
        {PLANO_MELDRA_LONGIT, PRG_MELDRA, "IN_L0101", tabla_instalaciones},
    };
    prueba_omite(40);
    imprplan_registra_composicion(NULL);   // the list is what is looked at
    for (const caso_familia_t &k : casos) {
        for (const bool con : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "tipo " << k.tipo << (con ? " con" : " sin") << " su tabla");
            fncplano_libera(fnc);
            fnc = k.tabla(true);
            ASSERT_NE(fnc, nullptr);
            if (!con) quita_subtabla(fnc, k.tipo);
            planos_.clear();
            plano_t &p = anyade(k.tipo, 0);
            if (k.tipo == PLANO_ESCALERAS) {
                p.u.pl_escaleras.dibujar_planta = 1;
                p.u.pl_escaleras.dibujar_seccion = 0;
            }
            std::filesystem::remove(unidad.en("usr/VELK/TEMPORAL/DIBUJOS.LST"));
            plat_caja_reinicia();
            s_familia = 0;
            tipopl.numero = 1;
            tipopl.lista = planos_.data();
            tipopl.numCajetines = 2;
            tipopl.listaCaj = cajetines_;
            imprplan_resultado_t r;
            ASSERT_EQ(imprplan_produce_planos(NULL, "EJEMPLO", NULL, 0, 0, NULL, "Viviendas en Velk", NULL, NULL,
                                              NULL, &tipopl, &perifericos, k.programa, 1, NULL, NULL, IMPRPLAN_TODOS,
                                              NULL, fnc, &r),
                      0);
            std::string todas;
            for (const auto &t : cajas()) todas += t + "\n";
            if (con) {
                EXPECT_EQ(r.dibujados, 1);
                EXPECT_EQ(r.noDibujados, 0);
                EXPECT_EQ(s_familia, k.llamadas);
                const prueba_lista_dibujos_t l = prueba_lista_dibujos(lista());
                ASSERT_TRUE(l.ok) << l.error;
                ASSERT_FALSE(l.perifericos.empty());
                EXPECT_EQ(l.perifericos[0].familias.size(), 1u);
                bool hallado = false;
                for (const std::string &f : prueba_lista_dibujos_ficheros(l))
                    hallado = hallado || f.find(k.base) != std::string::npos;
                EXPECT_TRUE(hallado) << k.base << "\n" << lista();
                EXPECT_EQ(todas.find("no dibujado"), std::string::npos) << todas;
            } else {
                EXPECT_EQ(r.dibujados, 0);
                EXPECT_EQ(r.noDibujados, 1);
                EXPECT_EQ(s_familia, 0);
                EXPECT_NE(todas.find("(tipo " + std::to_string(k.tipo) + ") no dibujado: los planos de este tipo no"),
                          std::string::npos)
                    << todas;
                quita_subtabla(fnc, k.tipo);
            }
        }
    }
    planos_.clear();
}

// The tests program's plan copies the plot file its job title names.
TEST_F(ProduccionPlanos, PlanoDePruebaDelTituloDeLaObra)
{
    imprplan_registra_composicion(NULL);
    std::filesystem::create_directories(unidad.en("PRUEBAS"));
    vplan_salida_t *s = vplan_crea_salida_fpl("/PRUEBAS/A.FPL");
    vplan_rectangulo(s, 0, 0, 1.0, 0.5);
    vplan_cierra_salida(s);
    fncplano_libera(fnc);
    fnc = fncplano_crea(PRG_TESTS, FALSO, FALSO, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(fnc, nullptr);
    anyade(PLANO_TESTS, 0).u.pl_tests.divEscala = 50;
    tipopl.numero = 1;
    tipopl.lista = planos_.data();
    tipopl.numCajetines = 2;
    tipopl.listaCaj = cajetines_;
    imprplan_resultado_t r;
    ASSERT_EQ(imprplan_produce_planos(NULL, "EJEMPLO", NULL, 0, 0, NULL, "/PRUEBAS/A.FPL", NULL, NULL, NULL, &tipopl,
                                      &perifericos, PRG_TESTS, 1, NULL, NULL, IMPRPLAN_TODOS, NULL, fnc, &r),
              0);
    EXPECT_EQ(r.dibujados, 1);
    EXPECT_EQ(r.noDibujados, 0);
    const prueba_lista_dibujos_t l = prueba_lista_dibujos(lista());
    ASSERT_TRUE(l.ok) << l.error;
    bool hallado = false;
    for (const std::string &f : prueba_lista_dibujos_ficheros(l)) hallado = hallado || f.find("TST01000") != std::string::npos;
    EXPECT_TRUE(hallado) << lista();
}

}   // namespace
