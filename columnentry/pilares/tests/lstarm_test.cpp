// Tests of the reinforcement chapter of the column listing: the number
// format, the texts of a section, its bars and ties, and the two tables
// laid out by the page formatter against the text they must give, on a
// calculated job whose worst-case sets the test writes; listing leaves the
// span records as they were.  The golden column table puts a recording
// check in the span-check slot, to see what the listing hands it (copies of
// the bars, an insufficient span's first usable diameter) and a steel
// span's member check, which is a later piece's; the column table of the
// designed job (ListadoDisenado) runs the design's own check and warnings
// on columns the design reinforced from their forces files.
#include "prueba_miembro.h"
#include "lstarm.h"
#include "lstpesim.h"

#include <cstring>
#include <string>
#include <vector>

#include "convers.h"
#include "dgedarm.h"
#include "diseno_prueba.h"
#include "formlist.h"
#include "geoobra.h"
#include "tipos_prueba.h"
#include "velkio.h"

namespace {

using V = std::vector<std::string>;

// What the stand-in of the span check was given, and what it answers: the
// first worst-case vertex as the worst forces, half of it as the reference.
struct barras_vistas_t {
    int tipo, esq, indDiam;
};
std::vector<barras_vistas_t> s_vistas;

BOOL comprueba_tramo(planta_pilar_t *, planta_pilar_t *, pesimos_t *pesimos_inf, pesimos_t *, tramo_result_t *res,
                     tramo_result_t *, obra_t *, pilar_t *, uint16_t, double esf[6])
{
    const grupo_barras_t &b = res->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR ? res->rr.esq : res->rc.barras;
    s_vistas.push_back({res->tipoPil, b.numBarras, b.indDiam});
    // The check finishes the record it is given: ties and laps.
    disp_cercos_t *c = ObraTipos::cercos({1, 2, 3, 4});
    if (res->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) {
        res->rr.disp_cercos = c;
        res->rr.estrR.separacion = 0.99;
        res->rr.esq.solape = 1.5;
    } else {
        res->rc.disp_cercos = c;
    }
    if (pesimos_inf == NULL || pesimos_inf->vertices.numero == 0) return FALSO;
    const vertice_pesimo_t &v = pesimos_inf->vertices.lista[0];
    const double r[6] = {v.N, v.Mx, v.My, v.N / 2, v.Mx / 2, v.My / 2};
    memcpy(esf, r, sizeof r);
    return CIERTO;
}

BOOL comprueba_perfil(obra_t *, pilar_t *, uint16_t, planta_pilar_t *, tramo_result_t *, combs_pilar_t *,
                      combs_pilar_t *, double esf[6])
{
    const double r[6] = {1234.5, -100, 5, -99.99, 0, 999.99};
    memcpy(esf, r, sizeof r);
    return CIERTO;
}

char *avisos(obra_t *, pilar_t *pilar, uint16_t indPlanta)
{
    return strcmp(pilar->ref, "P1") == 0 && indPlanta == 1 ? cad_duplica("Cuantia") : NULL;
}

char *nombre_pieza(const obra_t *, const descpiez_t *, uint16_t ancho)
{
    return cad_formato("%.*s", (int)ancho, "HEB-200 (S275JR) de prueba");
}

// The shear-wall results as the stand-in reader gives them: one wall on
// floors 2 and 3, two sides a floor, the second side of floor 3 failed.
int s_abiertos;
void *abre_pantallas(obra_t *)
{
    s_abiertos++;
    return &s_abiertos;
}
void plantas_pantalla(obra_t *, uint16_t, uint16_t *primera, uint16_t *num)
{
    *primera = 1;
    *num = 2;
}
uint16_t lados_pantalla(void *, obra_t *, uint16_t, uint16_t) { return 2; }
BOOL lee_lado(void *, obra_t *, uint16_t, uint16_t indPlanta, uint16_t lado, lstarm_lado_pantalla_t *d)
{
    d->x1 = lado;
    d->y1 = 0;
    d->x2 = lado + 1.5;
    d->y2 = -2.25;
    d->cara1[0] = {2, 0.2};
    d->cara2[0] = {3, 0.15};
    d->cara1[1] = {1, 0.3};
    d->cara2[1] = {1, 0.25};
    d->numEstribos = lado == 0 ? 4 : 0;
    d->indDiamEstr = 1;
    d->sepHEstr = 0.4;
    d->sepVEstr = 0.6;
    d->error = indPlanta == 1 && lado == 1 ? 3 : 0;
    return CIERTO;
}
char *texto_error(uint16_t e) { return cad_formato("Error %d", e); }
char *texto_combinacion(void *, obra_t *, uint16_t, uint16_t indPlanta, uint16_t lado)
{
    return indPlanta == 0 && lado == 0 ? cad_duplica("1.35G+1.5Q") : NULL;
}
void cierra_pantallas(void *) { s_abiertos--; }

// The listing laid out without pages, box characters made readable,
// trailing blanks dropped.
V listado(obra_t *obra, void (*escribe)(listado_t *, obra_t *, uint16_t), uint16_t subcapitulo)
{
    listado_t *l = vlist_abre_listado("/PIL.LST", 0);
    escribe(l, obra, subcapitulo);
    vlist_cierra_listado(l);
    FILE *f = lc_fopen("/PIL.LST", "rb", "prueba", __LINE__);
    std::string bytes;
    int c;
    while ((c = fgetc(f)) != EOF) bytes.push_back((char)c);
    lc_fclose(f);
    array_t *e = arr_Crear(0, elem_CADENA, 0);
    for (size_t i = 0; i < bytes.size();) {
        size_t fin = bytes.find("\r\n", i);
        if (fin == std::string::npos) fin = bytes.size();
        arr_AnyadirCADENA(e, bytes.substr(i, fin - i).c_str());
        i = fin + 2;
    }
    array_t *s = arr_Crear(0, elem_CADENA, 0);
    flist_formatea(e, s, FORMLIST_SIN_PAGINAS, 160, FORMLIST_IMPRESORA, NULL);
    V r;
    for (uint32_t k = 0; k < arr_GetNumElementos(s); k++) {
        std::string t;
        for (unsigned char ch : std::string(arr_GetCADENA(s, k))) {
            if (ch == 196) t += '-';
            else if (ch == 179) t += '|';
            else if (ch >= 128) t += '+';
            else t += (char)ch;
        }
        while (!t.empty() && t.back() == ' ') t.pop_back();
        r.push_back(t);
    }
    arr_Destruir(e);
    arr_Destruir(s);
    return r;
}

class Listado : public ObraTipos {
protected:
    void SetUp() override
    {
        ObraTipos::SetUp();
        s_vistas.clear();
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        conv_carga_textos();   // the unit names of the environment catalog
        o.calculada = CIERTO;
        // The job's bar series: R6 (not for columns), R8, R10, R12, R16.
        o.datosRes.numSeries = 1;
        o.datosRes.serie = (serie_diametros_t *)mem_calloc(1, sizeof(serie_diametros_t));
        serie_diametros_t *s = o.datosRes.serie;
        const char *nombres[5] = {"R6", "R8", "R10", "R12", "R16"};
        s->numDiams = 5;
        s->diam = (diametro_t *)mem_calloc(5, sizeof(diametro_t));
        for (int i = 0; i < 5; i++) {
            s->diam[i].nombre = cad_duplica(nombres[i]);
            s->diam[i].utilizable_en_pilares = i > 0;
        }
        o.datosRes.tablaPil = tabla(TABLA_PILARES);
        o.datosRes.tablaPantV = tabla(TABLA_PANTALLA);
        o.datosRes.tablaPantH = tabla(TABLA_PANTALLA);
        tabla_armado_t *t = o.datosRes.tablaPil;
        t->diamPil.numDiams = 2;   // R6 first: the first one a column may use is R12
        t->diamPil.diam = (tab_diam_pil_t *)mem_calloc(2, sizeof(tab_diam_pil_t));
        t->diamPil.diam[0].indDiam = 0;
        t->diamPil.diam[1].indDiam = 3;
        lstarm_servicios_t sv{};
        sv.comprueba_tramo = comprueba_tramo;
        sv.comprueba_perfil = comprueba_perfil;
        sv.texto_avisos_planta = avisos;
        sv.texto_pieza = nombre_pieza;
        lstarm_registra_servicios(&sv);
        lstarm_pon_capitulo(3);
    }
    void TearDown() override
    {
        lstarm_registra_servicios(NULL);
        for (tabla_armado_t *t : {o.datosRes.tablaPil, o.datosRes.tablaPantV, o.datosRes.tablaPantH}) {
            mem_free(t->diamPil.diam);
            mem_free(t);
        }
        for (int i = 0; i < 5; i++) cad_libera(o.datosRes.serie->diam[i].nombre);
        mem_free(o.datosRes.serie->diam);
        mem_free(o.datosRes.serie);
        o.datosRes = datosRes_t{};
        conv_libera_textos();
        Internacional.sistema_unidades = sistema_;
        ObraTipos::TearDown();
    }
    static tabla_armado_t *tabla(int clase)
    {
        tabla_armado_t *t = (tabla_armado_t *)mem_calloc(1, sizeof(tabla_armado_t));
        t->clase = clase;
        return t;
    }
    void pon_pieza(uint16_t p, uint16_t k, descpiez_t *pieza)
    {
        descpiez_libera(o.pilar[p].planta[k].pieza, NULL);
        o.pilar[p].planta[k].pieza = pieza;
    }
    // Every column's worst-case sets: span t of column p has the vertex
    // (10p + t + 10, t + 1, -(t + 1)); an empty EHP beside.
    void escribe_resultados()
    {
        std::string epp = "\x55";
        for (uint16_t p = 0; p < o.numPilares; p++) {
            pilar_t *pil = &o.pilar[p];
            std::vector<prueba_tramo_epp_t> tramos;
            for (uint16_t t = 0; t < obtramo_num_tramos(pil); t++)
                tramos.push_back({{{10.0 * p + t + 10, t + 1.0, -(t + 1.0)}}, {}});
            prueba_posiciones_epp_t pos = prueba_epp_columna(epp, {{50, 0, 0}}, tramos);
            pil->calc->posArranques = pos.arranque;
            for (uint16_t t = 0; t < pos.tramos.size(); t++) obtramo_calculo(pil, t)->posEnvolventes = pos.tramos[t];
        }
        escribe_resultado(".EPP", epp);
        escribe_resultado(".EHP", "");
    }
    V lista(void (*escribe)(listado_t *, obra_t *, uint16_t), uint16_t subcapitulo)
    {
        return listado(&o, escribe, subcapitulo);
    }
    int32_t sistema_ = 1;
};

std::string junta(const V &v)
{
    std::string r;
    for (const auto &s : v) r += s + "\n";
    return r;
}

struct CasoNumero {
    int32_t sistema;
    double valor;
    const char *texto;
};

TEST_F(Listado, FormatoDeNumerosEnSeisCaracteres)
{
    const CasoNumero casos[] = {
        {1, 0.0, "  0.00"},     {1, 999.99, "999.99"},  {1, 1000.0, "1000.0"}, {1, 1234.5, "1234.5"},
        {1, 9999.9, "9999.9"},  {1, 12345.0, " 12345"}, {1, -99.99, "-99.99"}, {1, -100.0, "-100.0"},
        {1, -999.9, "-999.9"},  {1, -1000.0, " -1000"}, {2, 5.25, "   5.2"},  {2, 999.99, "1000.0"},
        {2, -3.25, "  -3.2"},   {2, 12345.0, " 12345"},
    };
    for (const CasoNumero &c : casos) {
        Internacional.sistema_unidades = c.sistema;
        char t[LSTARM_TAM_NUMERO];
        lstarm_formato_numero(c.valor, t);
        EXPECT_STREQ(t, c.texto) << "system " << c.sistema << " value " << c.valor;
    }
}

TEST_F(Listado, TextosDeSeccionBarrasYEstribos)
{
    const uint16_t p = columna({1});
    tramo_result_t *r = tramo(p, 0);
    planta_pilar_t *pl = &o.pilar[p].planta[0];
    r->rr.esq.indDiam = 3;
    auto barras = [&]() {
        char *t = lstarm_texto_barras(&o, pl, r);
        std::string s = t;
        cad_libera(t);
        return s;
    };
    EXPECT_EQ(barras(), "4R12");
    r->rr.caraY = {2, 2, 0.4};
    EXPECT_EQ(barras(), "4R12+       +2R10");   // y faces only: the spaced join
    r->rr.caraX = {4, 1, 0.4};
    EXPECT_EQ(barras(), "4R12+    4R8+2R10");
    r->rr.estrR = {1, 1, 0.15};
    char *e = lstarm_texto_estribos(&o, r);
    EXPECT_STREQ(e, "R8c/15");
    cad_libera(e);
    r->insuficiente = CIERTO;
    EXPECT_EQ(barras(), "Insuficiente");
    e = lstarm_texto_estribos(&o, r);
    EXPECT_STREQ(e, " ");
    cad_libera(e);
    char *s = lstarm_texto_seccion(&o, pl);
    EXPECT_STREQ(s, "0.30x0.30");
    cad_libera(s);
    pon_pieza(p, 0, descpiez_crea_hormigon_circular(0.45));
    s = lstarm_texto_seccion(&o, pl);
    EXPECT_STREQ(s, "D 0.45");
    cad_libera(s);
    char m[32];
    const lstarm_capa_t capa = {2, 0.2};
    lstarm_texto_malla(&o, m, sizeof m, &capa, CIERTO);
    EXPECT_STREQ(m, "R10c/20");
    lstarm_texto_malla(&o, m, 4, &capa, FALSO);   // bounded by its room
    EXPECT_STREQ(m, "R10");
}

// A record's scalar fields and its tie layout, to compare before and after.
std::string huella(const tramo_result_t *r)
{
    tramo_result_t c = *r;
    const disp_cercos_t *d = c.tipoPil == DESCPIEZ_HORMIGON_CIRCULAR ? c.rc.disp_cercos : c.rr.disp_cercos;
    c.rr.disp_cercos = c.rc.disp_cercos = NULL;
    std::string h((const char *)&c, sizeof c);
    if (d != NULL)
        for (uint8_t i = 0; i < d->numCercos; i++) h += std::string((const char *)d->cerco[i].barra, d->cerco[i].numBarras);
    return h;
}

TEST_F(Listado, TablaDePilares)
{
    // P1: three floors, face bars x at floor 1, y at floor 2, both at floor 3.
    const uint16_t p1 = columna({1, 1, 1});
    for (uint16_t t = 0; t < 3; t++) {
        tramo(p1, t)->rr.esq.indDiam = 3;
        tramo(p1, t)->rr.estrR = {1, 1, 0.15};
    }
    tramo(p1, 0)->rr.caraX = {2, 2, 0.5};
    tramo(p1, 1)->rr.caraY = {2, 2, 0.5};
    tramo(p1, 2)->rr.caraX = {2, 2, 0.5};
    tramo(p1, 2)->rr.caraY = {2, 1, 0.5};
    tramo(p1, 1)->rr.disp_cercos = cercos({1, 2, 3, 4});
    // P2: circular, 0.40.
    const uint16_t p2 = columna({1});
    pon_pieza(p2, 0, descpiez_crea_hormigon_circular(0.40));
    for (tramo_result_t *r : {tramo(p2, 0), &o.pilar[p2].result->arranque}) {
        *r = tramo_result_t{};
        r->tipoPil = DESCPIEZ_HORMIGON_CIRCULAR;
        r->rc.barras = {6, 3, 0.5};
        r->rc.estrC = {1, 0, 0.20};
    }
    // P3: insufficient; the check must get 4 corner bars of R12.
    const uint16_t p3 = columna({1});
    *tramo(p3, 0) = tramo_result_t{};
    tramo(p3, 0)->insuficiente = CIERTO;
    // P4: steel.
    const uint16_t p4 = columna({1});
    pon_pieza(p4, 0, descpiez_crea_metalica(prueba_miembro_crea(1), FALSO));
    *tramo(p4, 0) = tramo_result_t{};
    tramo(p4, 0)->tipoPil = DESCPIEZ_METALICA;
    o.pilar[p4].result->arranque = tramo_result_t{};
    o.pilar[p4].result->arranque.tipoPil = DESCPIEZ_METALICA;
    escribe_resultados();

    std::vector<std::string> antes;
    for (uint16_t p = 0; p < o.numPilares; p++)
        for (uint16_t t = 0; t < obtramo_num_tramos(&o.pilar[p]); t++) antes.push_back(huella(tramo(p, t)));

    const V r = lista(lstarm_armados_pilares, 1);
    EXPECT_EQ(junta(r), R"(3.1 Armado de pilares


Para cada pilar se listan, planta a planta y tramo a tramo, la secci+n, el armado
longitudinal y transversal, las observaciones, la altura y las longitudes de pandeo,
y los esfuerzos p+simo y de referencia que da la comprobaci+n del armado dispuesto.
Planta: planta en cuyo nivel termina el tramo.
Cotas: cotas inferior y superior del tramo (m).
Armado: barras de esquina + barras de las caras X + barras de las caras Y.
Estribos: di+metro y separaci+n de los estribos.
H: altura del tramo (m).
Hpx: longitud de pandeo en el plano X (m).
Hpy: longitud de pandeo en el plano Y (m).
N: axil, positivo en compresi+n.
Mx: momento alrededor del eje X.
My: momento alrededor del eje Y.
Observaciones: avisos del armado de la planta.
En los pilares met+licos la columna de armado da el perfil.


Unidades:
        N: t    Mx,My: t+m


+-----+------+-----------+-----------+-----------------------+--------+-------------+--------------+--------------------+--------------------+
|     |      |           |           |                       |        |             |              |       P+simo       |     Referencia     |
|Pilar|Planta|  Secci+n  |   Cotas   |        Armado         |Estribos|Observaciones|   H  Hpx  Hpy|     N     Mx     My|     N     Mx     My|
+-----+------+-----------+-----------+-----------------------+--------+-------------+--------------+--------------------+--------------------+
|P1   |     3|0.30x0.30  | 6.00/8.70 |4R12+   2R10+2R8       |  R8c/15|             |2.70 0.00 0.00| 12.00   3.00  -3.00|  6.00   1.50  -1.50|
|     +------+-----------+-----------+-----------------------+--------+-------------+--------------+--------------------+--------------------+
|     |     2|0.30x0.30  | 3.00/5.70 |4R12+       +2R10      |  R8c/15|Cuantia      |2.70 0.00 0.00| 11.00   2.00  -2.00|  5.50   1.00  -1.00|
|     +------+-----------+-----------+-----------------------+--------+-------------+--------------+--------------------+--------------------+
|     |     1|0.30x0.30  | 0.00/2.70 |4R12+   2R10           |  R8c/15|             |2.70 0.00 0.00| 10.00   1.00  -1.00|  5.00   0.50  -0.50|
+-----+------+-----------+-----------+-----------------------+--------+-------------+--------------+--------------------+--------------------+
|P2   |     1|D 0.40     | 0.00/2.70 |6R12                   |  R6c/20|             |2.70 0.00 0.00| 20.00   1.00  -1.00| 10.00   0.50  -0.50|
+-----+------+-----------+-----------+-----------------------+--------+-------------+--------------+--------------------+--------------------+
|P3   |     1|0.30x0.30  | 0.00/2.70 |Insuficiente           |        |             |2.70 0.00 0.00| 30.00   1.00  -1.00| 15.00   0.50  -0.50|
+-----+------+-----------+-----------+-----------------------+--------+-------------+--------------+--------------------+--------------------+
|P4   |     1|HEB-200 (S2| 0.00/2.70 |HEB-200 (S275JR) de pru|        |             |2.70 0.00 0.00|1234.5 -100.0   5.00|-99.99   0.00 999.99|
+-----+------+-----------+-----------+-----------------------+--------+-------------+--------------+--------------------+--------------------+
)");

    // The check saw copies: the stored records are as they were.
    size_t i = 0;
    for (uint16_t p = 0; p < o.numPilares; p++)
        for (uint16_t t = 0; t < obtramo_num_tramos(&o.pilar[p]); t++) EXPECT_EQ(huella(tramo(p, t)), antes[i++]) << p << " " << t;
    EXPECT_TRUE(tramo(p3, 0)->insuficiente);
    ASSERT_EQ(s_vistas.size(), 5u);   // the steel span goes to the member check
    EXPECT_EQ(s_vistas[4].esq, 4);
    EXPECT_EQ(s_vistas[4].indDiam, 3);   // R12, not the table's first R6
    EXPECT_EQ(s_vistas[3].esq, 6);   // the circle
}

// The walls subsystem's slots as the tables read them (the combination
// texts left to the test).
lstarm_servicios_t servicios_pantallas()
{
    lstarm_servicios_t sv{};
    sv.abre_pantallas = abre_pantallas;
    sv.plantas_pantalla = plantas_pantalla;
    sv.lados_pantalla = lados_pantalla;
    sv.lee_lado = lee_lado;
    sv.texto_error_lado = texto_error;
    sv.cierra_pantallas = cierra_pantallas;
    return sv;
}
// One shear wall "PA1" in the job, its result record empty: the job's
// shear walls point at it while it lives (the test puts them back).
struct UnaPantalla {
    geoObra_t pantallas{};
    geoUsada_t usada{};
    result_pantalla_t resultado{};
    explicit UnaPantalla(obra_t &o)
    {
        usada.pantUsada.ref = (char *)"PA1";
        usada.pantUsada.result = &resultado;
        pantallas.numGeoUsadas = 1;
        pantallas.geoUsada = &usada;
        o.pantallas = &pantallas;
    }
    UnaPantalla(const UnaPantalla &) = delete;
    UnaPantalla &operator=(const UnaPantalla &) = delete;
};

TEST_F(Listado, TablaDePantallas)
{
    lstarm_servicios_t sv = servicios_pantallas();
    sv.texto_combinacion_lado = texto_combinacion;
    lstarm_registra_servicios(&sv);
    const UnaPantalla pa1(o);
    s_abiertos = 0;
    const V r = lista(lstarm_armados_pantallas, 2);
    o.pantallas = NULL;
    EXPECT_EQ(s_abiertos, 0);   // the file opened is closed
    EXPECT_EQ(junta(r), R"(


3.2 Armado de pantallas


+--------+------+-----------------------------+---------------+-------------+-----------+-----------+
|        |      |                             |   Vertical    | Horizontal  |           |           |
|Pantalla|Planta|            Lado             |Cara 1  Cara 2 |Cara 1 Cara 2| Estribos  |Combinaci+n|
+--------+------+-----------------------------+---------------+-------------+-----------+-----------+
|PA1     |     3|( 0.00,  0.00) ( 1.50, -2.25)|R10c/20 R12c/15|R8c/30 R8c/25|4R8c/40H60V|           |
|        |      |( 1.00,  0.00) ( 2.50, -2.25)|Error 3        |             |           |           |
|        +------+-----------------------------+---------------+-------------+-----------+-----------+
|        |     2|( 0.00,  0.00) ( 1.50, -2.25)|R10c/20 R12c/15|R8c/30 R8c/25|4R8c/40H60V| 1.35G+1.5Q|
|        |      |( 1.00,  0.00) ( 2.50, -2.25)|R10c/20 R12c/15|R8c/30 R8c/25|           |           |
+--------+------+-----------------------------+---------------+-------------+-----------+-----------+
)");
}


// The governing forces of a side, as the walls subsystem would give them:
// criterion c has the value c + 0.5 and the forces 10 (c + 1) + k; the
// first side of each floor has ties, the second none.
BOOL criterios_lado(void *, obra_t *, uint16_t, uint16_t, uint16_t lado, double valor[7], double esf[7][6],
                    BOOL *estribos)
{
    for (int c = 0; c < 7; c++) {
        valor[c] = c + 0.5;
        for (int k = 0; k < 6; k++) esf[c][k] = 10.0 * (c + 1) + k;
    }
    *estribos = lado == 0;
    return CIERTO;
}

TEST_F(Listado, TablaDePesimosDePantallas)
{
    const UnaPantalla pa1(o);
    // without the walls subsystem's criteria: said so
    V r = lista(lstarm_pesimos_pantallas, 2);
    EXPECT_NE(junta(r).find("Opci"), std::string::npos);
    lstarm_servicios_t sv = servicios_pantallas();
    lstarm_registra_servicios(&sv);
    lstpesim_pantallas_t sp{criterios_lado};
    lstpesim_registra_pantallas(&sp);
    lstpesim_pon_capitulo(3);
    s_abiertos = 0;
    r = lista(lstarm_pesimos_pantallas, 2);
    lstpesim_registra_pantallas(NULL);
    o.pantallas = NULL;
    EXPECT_EQ(s_abiertos, 0);
    const std::string t = junta(r);
    for (const char *x : {"3.2 ", "Unidades:", "Nx,Ny,Nxy,Qx,Qy: t/m", "Mx,My,Mxy: t+m/m"})
        EXPECT_NE(t.find(x), std::string::npos) << x;
    // floor 3 above floor 2; seven criteria a side; the failed side's
    // error; criterion 6 with ties lists Nx, Ny, Nxy, Qx, Qy and leaves the
    // moments empty, without ties it says so across the group
    ASSERT_NE(t.find("|PA1"), std::string::npos);
    EXPECT_EQ(t.substr(t.find("|PA1")), R"(|PA1     |     3|( 0.00,  0.00) ( 1.50, -2.25)|Vertical izquierda  | 0.50  10.00  11.00  12.00  13.00  14.00  15.00              |
|        |      |                             |Vertical derecha    | 1.50  20.00  21.00  22.00  23.00  24.00  25.00              |
|        |      |                             |Horizontal izquierda| 2.50  30.00  31.00  32.00  33.00  34.00  35.00              |
|        |      |                             |Horizontal derecha  | 3.50  40.00  41.00  42.00  43.00  44.00  45.00              |
|        |      |                             |Compresi+n          | 4.50  50.00  51.00  52.00  53.00  54.00  55.00              |
|        |      |                             |Compresi+n oblicua  | 5.50  60.00  61.00  62.00  63.00  64.00  65.00              |
|        |      |                             |Armadura transversal| 6.50  70.00  71.00  72.00                       73.00  74.00|
|        |      +-----------------------------+--------------------+-------------------------------------------------------------+
|        |      |( 1.00,  0.00) ( 2.50, -2.25)|Error 3             |                                                             |
|        +------+-----------------------------+--------------------+-------------------------------------------------------------+
|        |     2|( 0.00,  0.00) ( 1.50, -2.25)|Vertical izquierda  | 0.50  10.00  11.00  12.00  13.00  14.00  15.00              |
|        |      |                             |Vertical derecha    | 1.50  20.00  21.00  22.00  23.00  24.00  25.00              |
|        |      |                             |Horizontal izquierda| 2.50  30.00  31.00  32.00  33.00  34.00  35.00              |
|        |      |                             |Horizontal derecha  | 3.50  40.00  41.00  42.00  43.00  44.00  45.00              |
|        |      |                             |Compresi+n          | 4.50  50.00  51.00  52.00  53.00  54.00  55.00              |
|        |      |                             |Compresi+n oblicua  | 5.50  60.00  61.00  62.00  63.00  64.00  65.00              |
|        |      |                             |Armadura transversal| 6.50  70.00  71.00  72.00                       73.00  74.00|
|        |      +-----------------------------+--------------------+-------------------------------------------------------------+
|        |      |( 1.00,  0.00) ( 2.50, -2.25)|Vertical izquierda  | 0.50  10.00  11.00  12.00  13.00  14.00  15.00              |
|        |      |                             |Vertical derecha    | 1.50  20.00  21.00  22.00  23.00  24.00  25.00              |
|        |      |                             |Horizontal izquierda| 2.50  30.00  31.00  32.00  33.00  34.00  35.00              |
|        |      |                             |Horizontal derecha  | 3.50  40.00  41.00  42.00  43.00  44.00  45.00              |
|        |      |                             |Compresi+n          | 4.50  50.00  51.00  52.00  53.00  54.00  55.00              |
|        |      |                             |Compresi+n oblicua  | 5.50  60.00  61.00  62.00  63.00  64.00  65.00              |
|        |      |                             |Armadura transversal|           Sin armadura transversal                          |
+--------+------+-----------------------------+--------------------+-------------------------------------------------------------+
)");
}

// The column table on columns the design itself reinforced from their
// forces files, the listing's span check and floor warnings being the
// design's own (its slots as the library fills them): a rectangular column
// on three floors with face bars, a circular one, an insufficient one and
// one on floors 2 and 3 with a span below its first floor (its floor 2 row
// lists both spans, the one below the floor last, with no height of its
// own).  The reference forces are the worst-case vertex the test wrote,
// the governing one since every set holds one vertex and the sets shrink
// upwards; the worst forces are those of the section check, never below
// the vertex's axial force; the records are as they were after listing.
class ListadoDisenado : public ObraDisenoSobre<ObraTipos> {
protected:
    void SetUp() override
    {
        ObraDisenoSobre<ObraTipos>::SetUp();
        sistema_ = Internacional.sistema_unidades;
        Internacional.sistema_unidades = 1;
        conv_carga_textos();
        o.calculada = CIERTO;
        o.datosRes.numSeries = 1;   // the table names its bars from the materials' series
        o.datosRes.serie = const_cast<serie_diametros_t *>(serie());
        opc_->continuidad_area = opc_->continuidad_diametro_esquinas = 0;
        opc_->continuidad_numero_caras = opc_->continuidad_diametro_caras = 0;
        opc_->longitud_maxima_unir = 0.0;
        entrada_r({4, (uint8_t)diams[1]}, {2, (uint8_t)diams[0]}, {2, (uint8_t)diams[0]});
        entrada_c({6, (uint8_t)diams[1]});
        lstarm_registra_servicios(NULL);
        lstarm_pon_capitulo(3);
    }
    void TearDown() override
    {
        o.datosRes.serie = NULL;
        o.datosRes.numSeries = 0;
        conv_libera_textos();
        Internacional.sistema_unidades = sistema_;
        ObraDisenoSobre<ObraTipos>::TearDown();
    }
    // Column i on floors 2 and 3 given one span below its first floor, 0.30
    // under floor 1's level, its base zone left unassigned.
    void con_tramo_bajo_primera_planta(uint16_t i)
    {
        pilar_t *p = &o.pilar[i];
        pires_libera(p->result, NULL, NULL);
        p->result = NULL;
        for (uint16_t k = 0; k < p->numPlantas; k++) {
            pires_libera_planta(p->planta[k].result, NULL);
            p->planta[k].result = NULL;
        }
        p->tramos_gpi.numTramos = 1;
        p->tramos_gpi.tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
        p->tramos_gpi.tramo[0] = {-0.3, 0.0, 0};
        p->cota_inf_apoyo_gpi = p->cota_sup_apoyo_gpi = TRAMO_COTA_SIN_ASIGNAR;
        pilcalc_libera(p->calc);
        p->calc = pilcalc_crea(1);
        dimenpil_crea_resultado_pilar(p);
    }
    static std::string numero(int tipo, double v)
    {
        char t[LSTARM_TAM_NUMERO];
        lstarm_formato_numero(conv_convierte(1, (unsigned short)tipo, v), t);
        return t;
    }
    static std::string recorta(std::string t)
    {
        while (!t.empty() && t.front() == ' ') t.erase(t.begin());
        while (!t.empty() && t.back() == ' ') t.pop_back();
        return t;
    }
    static std::string palabras(const std::string &t)
    {
        std::string r;
        for (char ch : t)
            if (ch != ' ' || (!r.empty() && r.back() != ' ')) r += ch;
        return recorta(r);
    }
    int32_t sistema_ = 1;
};

TEST_F(ListadoDisenado, LaTablaDePilaresUsaLaComprobacionYLosAvisosDelDiseno)
{
    const uint16_t p1 = columna({1, 1, 1});
    const uint16_t p2 = columna({1});
    descpiez_libera(o.pilar[p2].planta[0].pieza, NULL);
    o.pilar[p2].planta[0].pieza = descpiez_crea_hormigon_circular(0.40);
    for (tramo_result_t *r : {tramo(p2, 0), &o.pilar[p2].result->arranque}) {
        *r = tramo_result_t{};
        r->tipoPil = DESCPIEZ_HORMIGON_CIRCULAR;
    }
    const uint16_t p3 = columna({1});
    const uint16_t p4 = columna({1, 1}, 1);
    con_tramo_bajo_primera_planta(p4);
    // one vertex a span, bottom up, lighter upwards
    const std::vector<std::vector<sets_t>> sets = {
        {{{6, 0.2, 0.1}}, {{4, 0.15, -0.1}}, {{2, 0.1, 0.05}}},
        {{{3, 0.1, 0.1}}},
        {{{1e5, 1e3, 1e3}}},   // far above any bars the table gives
        {{{3.5, 0.1, 0.1}}, {{2.5, 0.1, 0.1}}, {{1.5, 0.05, 0.05}}},
    };
    disena_columnas(sets);
    // P3 braced a quarter as well since its design: too slender, a warning
    o.pilar[p3].planta[0].coef[2] = o.pilar[p3].planta[0].coef[3] = 4.0;
    for (uint16_t t = 0; t < 3; t++) {
        ASSERT_FALSE(tramo(p1, t)->insuficiente) << t;
        ASSERT_EQ(tramo(p1, t)->rr.caraX.numBarras, 2) << t;   // face bars
    }
    ASSERT_FALSE(tramo(p2, 0)->insuficiente);
    ASSERT_EQ(tramo(p2, 0)->tipoPil, DESCPIEZ_HORMIGON_CIRCULAR);
    ASSERT_TRUE(tramo(p3, 0)->insuficiente);
    ASSERT_EQ(obtramo_num_tramos(&o.pilar[p4]), 3);

    std::vector<std::string> antes;
    for (uint16_t p = 0; p < o.numPilares; p++) antes.push_back(huella_pilar(p));
    const V r = listado(&o, lstarm_armados_pilares, 1);
    for (uint16_t p = 0; p < o.numPilares; p++) EXPECT_EQ(huella_pilar(p), antes[p]) << p;

    // the table's lines, cut into cells
    std::vector<std::vector<std::string>> lineas;
    for (const std::string &l : r) {
        if (l.size() < 2 || l[0] != '|' || l.find("/") == std::string::npos) continue;
        std::vector<std::string> c;
        size_t i = 1;
        for (size_t f; (f = l.find('|', i)) != std::string::npos; i = f + 1) c.push_back(l.substr(i, f - i));
        if (c.size() == 10 && recorta(c[3]).find('/') != std::string::npos) lineas.push_back(c);
    }
    struct Esperada {
        uint16_t pilar, indPlanta, tramo;
    };
    const Esperada esperadas[] = {{p1, 2, 2}, {p1, 1, 1}, {p1, 0, 0}, {p2, 0, 0}, {p3, 0, 0},
                                  {p4, 1, 2}, {p4, 0, 1}, {p4, 0, 0}};
    ASSERT_EQ(lineas.size(), std::size(esperadas)) << junta(r);
    uint16_t anterior = USHRT_MAX, plantaAnterior = USHRT_MAX;
    for (size_t n = 0; n < lineas.size(); n++) {
        const Esperada &e = esperadas[n];
        const std::vector<std::string> &c = lineas[n];
        SCOPED_TRACE("line " + std::to_string(n) + ": |" + c[0] + "|" + c[1] + "|" + c[3] + "|" + c[6] + "|" + c[8] + "|" + c[9]);
        pilar_t *pil = &o.pilar[e.pilar];
        const bool primera = e.pilar != anterior || e.indPlanta != plantaAnterior;
        EXPECT_EQ(recorta(c[0]), e.pilar != anterior ? std::string(pil->ref) : "");
        EXPECT_EQ(recorta(c[1]), primera ? std::to_string(pil->primeraPlanta + e.indPlanta + 1) : "");
        if (primera) {   // the floor's warnings as the design words them
            char *a = dgedarm_texto_avisos_planta(&o, pil, (uint16_t)(pil->primeraPlanta + e.indPlanta + 1), CIERTO);
            const std::string avisos = a != NULL ? a : "";
            if (a != NULL) cad_libera(a);
            EXPECT_EQ(recorta(c[6]), recorta(avisos.substr(0, c[6].size())));
        }
        const sets_t &v = sets[e.pilar][e.tramo];
        const std::string ref = c[9];
        EXPECT_EQ(ref, numero(6, v[0][0]) + " " + numero(7, v[0][1]) + " " + numero(7, v[0][2]));
        EXPECT_GE(std::stod(c[8].substr(0, 6)), v[0][0] - 0.01);
        anterior = e.pilar;
        plantaAnterior = e.indPlanta;
    }
    // heights: 2.70 a storey span; the span below floor 2's first floor has none of its own
    EXPECT_EQ(palabras(lineas[6][7]), "2.70 2.70 2.70");
    EXPECT_EQ(palabras(lineas[7][7]), "0.00 0.00 0.00");
    EXPECT_EQ(recorta(lineas[4][4]), "Insuficiente");
    EXPECT_EQ(palabras(lineas[4][7]), "2.70 10.80 10.80");
    EXPECT_NE(recorta(lineas[4][6]), "");   // the slenderness warning
}

}   // namespace
