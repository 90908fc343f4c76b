// opcpil.cpp - the column drawings' options and their plan kinds.
#include "opcpil.h"

#include <cmath>

#include "defplano_opc.h"
#include "descapa.h"
#include "mermas.h"
#include "planos.h"
#include "plumytam.h"
#include "velkcapa.h"
#include "velkmsg.h"

#define ESCALA_DEFECTO (1.0 / 50.0)

int32_t opcpil_divisor(double escala)
{
    if (!(escala > 0.0) || !std::isfinite(escala)) return 0;
    return (int32_t)std::floor(1.0 / escala + 0.5);
}

/* ---------------------------------------------------------------- text pairs */

// Copies the pairs the section record reads too.
static void copia_a_seccion(opcpil_t *opc)
{
    opcDib_t *d = &opc->dib;
    d->alto_cota = opc->texto[1].alto, d->ancho_cota = opc->texto[1].ancho;
    d->alto_rotulo = opc->texto[8].alto, d->ancho_rotulo = opc->texto[8].ancho;
    d->alto_leyenda = opc->texto[9].alto, d->ancho_leyenda = opc->texto[9].ancho;
    d->alto_estribos = opc->texto[10].alto, d->ancho_estribos = opc->texto[10].ancho;
    d->alto_tabla = opc->texto[11].alto, d->ancho_tabla = opc->texto[11].ancho;
}

// Pair k of size grade tam at the options' divisor; returns the size's pen.
static BYTE pon_texto(opcpil_t *opc, int k, int16_t tam)
{
    double alto = 0.0;
    BYTE pluma = plumytam_altura_texto(opcpil_divisor(opc->dib.escala), tam, &alto);
    opc->texto[k].alto = alto;
    opc->texto[k].ancho = 0.8 * alto;
    return pluma;
}

static BYTE pluma_texto(const opcpil_t *opc, int16_t tam)
{
    double alto = 0.0;
    return plumytam_altura_texto(opcpil_divisor(opc->dib.escala), tam, &alto);
}

/* ---------------------------------------------------------------- life */

void opcpil_crea(opcpil_t *opc, BOOL dibujarLongitudBarras, BOOL dibujarLongitudEstribos,
                 BOOL dibujarSeparacionEstribos, double exageracion)
{
    double E = opc->dib.escala > 0.0 && std::isfinite(opc->dib.escala) ? opc->dib.escala : ESCALA_DEFECTO;
    dibsecc_opciones(&opc->dib, E, exageracion);   // every slot on layer "0", colour 1
    opc->dib.dibujarLongitudBarras = dibujarLongitudBarras;
    opc->dib.dibujarLongitudEstribos = dibujarLongitudEstribos;
    opc->dib.dibujarSeparacionEstribos = dibujarSeparacionEstribos;
    for (int k = 1; k < OPCPIL_NUM_TEXTOS; k++) {   // the section record's size until a kind sets them
        opc->texto[k].alto = opc->dib.alto_cota;
        opc->texto[k].ancho = opc->dib.ancho_cota;
    }
    opc->texto[0] = opcpil_texto_t{};
    opc->valor = 1;

    double pilares = 0, forjados = 0, vigas = 0, zapatas = 0, muros = 0, mensulas = 0, escaleras = 0, punzo = 0;
    mermas_lee(&pilares, &forjados, &vigas, &zapatas, &muros, &mensulas, &escaleras, &punzo);
    opc->medicion = medacero_crea_opciones(pilares);
    dcpcapa_inicializa(&opc->capa, 0, NULL);

    defplano_desppil_t d = {};
    defplano_lee_desppil(&d);   // the defaults when missing or refused (said there)
    pon_texto(opc, 3, d.tam_1);
    pon_texto(opc, 11, d.tam_1);
    copia_a_seccion(opc);
}

void opcpil_reinicia_capas(opcpil_t *opc) { dibsecc_reinicia_capas(&opc->dib); }

void opcpil_libera_capas(opcpil_t *opc) { dibsecc_libera_opciones(&opc->dib); }

void opcpil_destruye(opcpil_t *opc)
{
    medacero_libera_opciones(opc->medicion);
    opc->medicion = NULL;
    dcpcapa_libera(&opc->capa);
}

/* ---------------------------------------------------------------- plan kinds */

// The components of the slots whose layer is named for what they hold:
// the ties (slot 1) on "Estribos", the longitudinal bars (slot 2) on
// "Barras longitudinales", the labels and legends (slot 5) on "Textos de
// pilares" (see the head).
#define COMP_ESTRIBOS 1440
#define COMP_BARRAS 1438
#define COMP_ROTULOS 1444

namespace {
struct ranura_t {
    int slot;
    int16_t codigo;
    BOOL texto;   // the pen of a text size, else of a line thickness
    int16_t valor;
};
}   // namespace

// Each listed slot takes the layer name and colour of its component in the
// kind's table (user's changes included) and its pen.
static void pon_ranuras(opcpil_t *opc, int16_t tipo, const ranura_t *r, int n)
{
    capas_t capas = {};
    capa_lee_capas_usuario(tipo, &capas);
    for (int i = 0; i < n; i++) {
        opcCapa_t *c = &opc->dib.capa[r[i].slot];
        dcpcapa_libera(c);
        dcpcapa_inicializa(c, r[i].codigo, &capas);
        dcpcapa_pon_pluma(c, r[i].texto ? pluma_texto(opc, r[i].valor) : plumytam_pluma_grosor(0, r[i].valor));
    }
    capa_libera_capas(&capas);
}

void opcpil_despiece(opcpil_t *opc)
{
    defplano_desppil_t o = {};
    defplano_lee_desppil(&o);
    // DESPPIL.PLT fields in file order: 0 grosor_1, 1 tam_1, 2 grosor_2, 3 grosor_3, 4 grosor_4, 5 grosor_5,
    // 6 tam_2, 7 tam_4, 8 tam_3, 9 tam_5, 10 tam_6, 11 grosor_6, 12 grosor_7, 13 tam_7, 14 grosor_8,
    // 15 grosor_9, 16 tam_8
    const ranura_t r[] = {
        {0, 1436, FALSO, o.grosor_2},  {1, COMP_ESTRIBOS, FALSO, o.grosor_4},  {2, COMP_BARRAS, FALSO, o.grosor_3},
        {3, 1442, FALSO, o.grosor_5},  {4, 1444, CIERTO, o.tam_2},    {5, COMP_ROTULOS, CIERTO, o.tam_4},
        {6, 1449, CIERTO, o.tam_5},    {7, 1451, CIERTO, o.tam_6},    {8, 1454, FALSO, o.grosor_6},
        {9, 1456, FALSO, o.grosor_7},  {10, 1458, CIERTO, o.tam_7},   {11, 1460, FALSO, o.grosor_8},
        {12, 1462, FALSO, o.grosor_9}, {13, 1464, CIERTO, o.tam_8},   {14, 2300, FALSO, o.grosor_2},
        {15, 2302, FALSO, o.grosor_5}, {16, 2304, CIERTO, o.tam_4},
    };
    pon_ranuras(opc, DESPIECE_PILARES, r, (int)(sizeof r / sizeof r[0]));
    pon_texto(opc, 1, o.tam_2);
    pon_texto(opc, 2, o.tam_3);
    pon_texto(opc, 4, o.tam_7);
    pon_texto(opc, 5, o.tam_8);
    pon_texto(opc, 7, o.tam_8);
    pon_texto(opc, 6, o.tam_6);
    pon_texto(opc, 8, o.tam_4);
    pon_texto(opc, 9, o.tam_4);
    pon_texto(opc, 10, o.tam_5);
    copia_a_seccion(opc);
}

void opcpil_cuadro(opcpil_t *opc)
{
    defplano_cuadpil_t o = {};
    defplano_lee_cuadpil(&o);
    // CUADPIL.PLT in file order: thicknesses 1..4 (grosor_1..4), text sizes 1..5 (tam_1, tam_3, tam_2,
    // tam_4, tam_5), the last thickness (grosor_5)
    const int16_t t1 = o.tam_1, t2 = o.tam_3, t3 = o.tam_2, t4 = o.tam_4, t5 = o.tam_5;
    const ranura_t r[] = {
        {0, 1436, FALSO, o.grosor_1},  {1, COMP_ESTRIBOS, FALSO, o.grosor_3}, {2, COMP_BARRAS, FALSO, o.grosor_2},
        {3, 1442, FALSO, o.grosor_4},  {4, 1444, CIERTO, t1},        {5, COMP_ROTULOS, CIERTO, t2},
        {6, 1449, CIERTO, t4},         {7, 1451, CIERTO, t5},        {14, 2300, FALSO, o.grosor_1},
        {15, 2302, FALSO, o.grosor_4}, {16, 2304, CIERTO, t2},       {17, 1550, FALSO, o.grosor_5},
    };
    pon_ranuras(opc, CUADRO_PILARES, r, (int)(sizeof r / sizeof r[0]));
    pon_texto(opc, 1, t1);
    pon_texto(opc, 2, t3);
    pon_texto(opc, 8, t2);
    pon_texto(opc, 9, t2);
    pon_texto(opc, 10, t4);
    pon_texto(opc, 12, t5);
    pon_texto(opc, 13, t5);
    copia_a_seccion(opc);
}

void opcpil_cargas_cimentacion(opcpil_t *opc)
{
    defplano_cargcim_t o = {};
    defplano_lee_cargcim(&o);
    // the two trailing thicknesses grosor_2, grosor_3; the trailing text sizes tam_4, tam_5
    const ranura_t r[] = {
        {0, 1436, FALSO, o.grosor_2},
        {3, 1442, FALSO, o.grosor_3},
        {4, 1444, CIERTO, o.tam_4},
        {7, 1451, CIERTO, o.tam_1},
    };
    pon_ranuras(opc, CARGAS_CIMENTACION, r, (int)(sizeof r / sizeof r[0]));
    pon_texto(opc, 1, o.tam_4);
    copia_a_seccion(opc);
}

/* ---------------------------------------------------------------- texts */

static const uint16_t s_textos[] = {273, 274, 275, 276, 277, 278, 279, 280, 281, 282, 283, 284, 285, 286, 287, 288, 289,
                                    290, 291, 292, 293, 294, 295, 296, 297, 298, 975, 976, 977, 122, 121, 1075, 1076, 1081};

void opcpil_textos(void) { msg_inic_textos_entorno((uint16_t)(sizeof s_textos / sizeof s_textos[0]), s_textos); }
