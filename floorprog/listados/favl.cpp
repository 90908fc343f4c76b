// favl.cpp - the spans of the older beam reinforcement file (favl.h).
#define MODULO_FUENTE "favl (UNIDIR)"

#include "favl.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "dlginfo.h"
#include "etiqetv.h"
#include "etiqvig.h"
#include "etv.h"
#include "iljanot.h"
#include "farmvig.h"
#include "obra.h"
#include "obramat.h"
#include "pretobra.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkio.h"
#include "velkstr.h"

// Reads spans of the older beam reinforcement file into the common span record and offers them to
// the label code as services. The fav_ functions open the file and say in which sector a group,
// frame or span lies; this module reads those sectors through a handle of its own and decodes them
// by byte position. A file must be opened before any span is read, and opening another closes the
// first. The handle, path, version and notes of what was already reported are module state, so one
// file is in use at a time.
#define BYTES_SECTOR FAV_BYTES_SECTOR

static FILE *s_fichero = NULL;          // the same file, read a sector at a time
static std::string s_ruta;
// -1 while no file is open; the version decides which bytes of a sector are meaningful.
static int16_t s_version = -1;
static bool s_informado_final = false;  // a short file is told once
// Group and frame pairs already reported for a bad node, so that reading each span of the frame
// does not repeat the message.
static std::set<std::pair<int, int>> s_porticos_informados;

namespace {
// Positions count from 1, and two-byte values have the high byte first: bytes 1 and 44 at o and o
// + 1 give 300.
struct sector_t {
    uint8_t b[BYTES_SECTOR];
    int b8(int o) const { return b[o - 1]; }
    int s8(int o) const { return (int8_t)b[o - 1]; }
    int u16(int o) const { return (b[o - 1] << 8) | b[o]; }
    int s16(int o) const { return (int16_t)(uint16_t)u16(o); }
};
}   // namespace

static void informa(const char *detalle)
{
    di_DlogInfo("Fichero de armado de vigas %s defectuoso: %s", s_ruta.c_str(), detalle);
}

static BOOL lee_sector(int32_t sector, sector_t *destino)
{
    if (s_fichero == NULL || sector <= 0) return FALSO;
    // Sectors count from 1, so sector 1 starts at offset 0. A partial read counts as a failure.
    if (fseek(s_fichero, (long)(sector - 1) * BYTES_SECTOR, SEEK_SET) == 0 &&
        fread(destino->b, 1, BYTES_SECTOR, s_fichero) == BYTES_SECTOR)
        return CIERTO;
    if (!s_informado_final) informa("termina antes de tiempo");
    s_informado_final = true;
    return FALSO;
}

/* ---------------------------------------------------------------- the file */

int favl_abre_ruta(const char *ruta)
{
    // Closing first resets the handle and version, so a failed opening leaves no earlier file in
    // use.
    favl_cierra_fichero();
    if (ruta == NULL || !fav_iniciar_lectura(ruta)) return 0;
    s_fichero = lc_fopen_sin_control(ruta, "rb");
    if (s_fichero == NULL) {
        // The fav_ side is already open here and must be closed again, or the two would disagree
        // about whether a file is in use.
        fav_terminar_lectura();
        return 0;
    }
    s_ruta = ruta;
    s_version = fav_version();
    s_informado_final = false;
    s_porticos_informados.clear();
    return 1;
}

int favl_abre_fichero(const char *obra)
{
    char *ruta = fav_nombre_fichero(obra);
    const int r = favl_abre_ruta(ruta);
    if (ruta != NULL) cad_libera(ruta);
    return r;
}

// May be called with nothing open, as favl_abre_ruta does before each opening.
void favl_cierra_fichero(void)
{
    if (s_fichero != NULL) fclose(s_fichero);
    s_fichero = NULL;
    fav_terminar_lectura();
    s_version = -1;
}

uint16_t favl_num_porticos_grupo(int16_t ngrupo)
{
    // Group 0 is counted only from version 10 on; the closed state's -1 also falls under this
    // test.
    if (ngrupo < 0 || (ngrupo == 0 && s_version <= 9)) return 0;
    sector_t g;
    const int32_t s = fav_sector_grupo(ngrupo);
    return s > 0 && lee_sector(s, &g) ? (uint16_t)g.u16(1) : 0;
}

int8_t favl_num_vanos_portico(int16_t nportico, int16_t ngrupo)
{
    ASERTO_TEXTO(ngrupo >= 0 && nportico > 0, "ngrupo >= 0 && nportico > 0");
    if (ngrupo < 0 || nportico <= 0) return 0;
    sector_t f;
    const int32_t s = fav_sector_portico(ngrupo, nportico);
    return s > 0 && lee_sector(s, &f) ? (int8_t)f.s8(1) : 0;
}

// The second dimension stands in only when the first is 0: (0, 30) gives 30, (25, 30) gives 25.
int favl_dimension_nudo(int primera, int segunda)
{
    return primera == 0 && segunda > 0 ? segunda : primera;
}

/* ---------------------------------------------------------------- a span */

static etv_grupo_t barra(const sector_t &s, int o)
{
    // A bar group takes four bytes: number, diameter and a two-byte length.
    return etv_grupo_t{(uint8_t)s.b8(o), (uint8_t)s.b8(o + 1), (int16_t)s.s16(o + 2)};
}

static int redondea(double v) { return (int)std::lround(v); }   // halves away from zero

// n may be at most 5, so that the sixth byte stays as terminator. Trailing blanks and zeros are
// cut: "P1 " becomes "P1".
static void nombre(char destino[6], const uint8_t *origen, size_t n)
{
    memset(destino, 0, 6);
    memcpy(destino, origen, n);
    for (size_t i = n; i > 0 && (destino[i - 1] == ' ' || destino[i - 1] == '\0'); i--) destino[i - 1] = '\0';
}

// Decodes one span from its own sector S and its frame's sector F, plus the neighbouring spans'
// sectors when bars pass over a support. It writes into etv and x as it goes and can fail halfway,
// so favl_lee_vano hands it copies.
static int lee_vano(int16_t nV, int16_t numAli, int16_t ngrupo, etv_tramo_t *etv, BOOL ultimo, favl_vano_t *x)
{
    const int32_t nS = fav_sector_vano(ngrupo, numAli, nV), nF = fav_sector_portico(ngrupo, numAli);
    sector_t S, F;
    if (nS <= 0 || nF <= 0 || !lee_sector(nS, &S) || !lee_sector(nF, &F)) return 0;
    const int longitud = S.s16(1), tipo = S.b8(4), a = S.b8(6), b = S.b8(7);

    // the frame's nodes: one more than its spans, at most 24
    const int nodos = F.s8(1) + 1;
    // a and b index the node table of F, so they are checked before any position is computed from
    // them.
    if (nodos < 2 || nodos > FAVL_MAX_VANO + 1 || a >= nodos || b >= nodos) {
        if (s_porticos_informados.insert({ngrupo, numAli}).second) {
            char t[96];
            snprintf(t, sizeof t, "nudo fuera del portico %d del grupo %d", (int)numAli, (int)ngrupo);
            informa(t);
        }
        return 0;
    }
    if (s_version >= 10 && S.b8(226) > 1) {
        char t[96];
        snprintf(t, sizeof t, "cimentacion %d en el vano %d del portico %d", S.b8(226), (int)nV, (int)numAli);
        informa(t);
        return 0;
    }

    etv->longitud = (int16_t)longitud;
    // Each node has eight bytes from position 25: name (3), kind (1) and two widths of two bytes.
    // Node 2 starts at 41, its kind is at 44 and its widths at 45 and 47.
    const int oa = 25 + 8 * a, ob = 25 + 8 * b;
    nombre(etv->refOrg, &F.b[oa - 1], 3);
    nombre(etv->refExt, &F.b[ob - 1], 3);
    etv->tipoNudoOrg = (uint8_t)F.b8(oa + 3);
    etv->anchoInfOrg = (int16_t)F.s16(oa + 4);
    etv->anchoSupOrg = (int16_t)F.s16(oa + 6);
    etv->tipoNudoExt = (uint8_t)F.b8(ob + 3);
    etv->anchoInfExt = (int16_t)F.s16(ob + 4);
    etv->anchoSupExt = (int16_t)F.s16(ob + 6);
    x->cod_nudo_org = (int8_t)F.s8(224 + a);
    int c = F.s8(225 + a);
    // Except in the last span the magnitude becomes 4 minus itself and the sign is kept: 1 gives
    // 3, -1 gives -3, 0 gives 4.
    if (!ultimo) c = c >= 0 ? 4 - c : -c - 4;
    x->cod_nudo_ext = (int8_t)c;
    // From version 5 the span's sector carries names of five characters, which replace the
    // three-character ones of the nodes.
    if (s_version >= 5) {
        nombre(etv->refOrg, &S.b[213 - 1], 5);
        nombre(etv->refExt, &S.b[218 - 1], 5);
    }

    // top bars, entries 2, 1, 0 in the file; hooks likewise
    for (int j = 0; j < 3; j++) {
        const int e = 2 - j;
        etv->negIzq[e] = barra(S, 8 + 4 * j);
        etv->negDer[e] = barra(S, 20 + 4 * j);
        etv->negPasaIzq[e] = barra(S, 32 + 4 * j);
        etv->negPasaDer[e] = barra(S, 44 + 4 * j);
        etv->negIzqFuera[e] = (int16_t)S.b8(102 + j);
        etv->negDerFuera[e] = (int16_t)S.b8(105 + j);
        // Without a bar group the hook byte means nothing and is cleared.
        if (etv->negIzq[e].numero == 0 && etv->negIzq[e].diam == 0) etv->negIzqFuera[e] = 0;
        if (etv->negDer[e].numero == 0 && etv->negDer[e].diam == 0) etv->negDerFuera[e] = 0;
    }
    // lengths of the bars over the supports inside the neighbour spans: none
    // before the first span or after the last
    sector_t vecino;
    // Both neighbours share one buffer, so the previous span's loop must end before the next
    // span's begins. The flags make each sector be read at most once.
    bool hay_anterior = false, hay_siguiente = false;
    for (int j = 0; j < 3; j++) {
        const int e = 2 - j;
        etv->negPasaIzqFuera[e] = 0;
        etv->negPasaDerFuera[e] = 0;
        if (etv->negPasaIzq[e].numero != 0 && nV > 1) {
            if (!hay_anterior && !lee_sector(nS - 1, &vecino)) return 0;
            hay_anterior = true;
            // The spans of a frame lie in consecutive sectors. The length wanted is that of the
            // previous span's own bars over its end support, the groups at 44 + 4j, whose length
            // starts two bytes in.
            etv->negPasaIzqFuera[e] = (int16_t)vecino.s16(46 + 4 * j);
        }
    }
    for (int j = 0; j < 3; j++) {
        const int e = 2 - j;
        if (etv->negPasaDer[e].numero != 0 && !ultimo) {
            if (!hay_siguiente && !lee_sector(nS + 1, &vecino)) return 0;
            hay_siguiente = true;
            // The mirror case: the next span's groups over its origin support start at 32 + 4j.
            etv->negPasaDerFuera[e] = (int16_t)vecino.s16(34 + 4 * j);
        }
    }

    // erection bars: bit 128 the end value is a deduction, bit 64 the origin one
    const int m = S.b8(56);
    // The low six bits are the bar count: 133 is 128 + 5, five bars with the end value a deduction
    // and the origin one not.
    etv->montajeNumero = (uint8_t)(m & 63);
    etv->montajeDiam = (uint8_t)S.b8(57);
    etv->montajeLuz = (int16_t)longitud;
    etv->montajeIzq = etv->montajeDer = etv->montajeDentroIzq = etv->montajeDentroDer = 0;
    // With the flag, positions 98 and 99 form one two-byte value. Without it they are two separate
    // bytes, a positive amount and a negative one used when the first is 0: 0 and 12 give -12.
    if (m & 64)
        etv->montajeDentroIzq = (int16_t)S.s16(98);
    else
        etv->montajeIzq = (int16_t)(S.b8(98) != 0 ? S.b8(98) : -S.b8(99));
    if (m & 128)
        etv->montajeDentroDer = (int16_t)S.s16(100);
    else
        etv->montajeDer = (int16_t)(S.b8(100) != 0 ? S.b8(100) : -S.b8(101));

    // The first bottom group has no length in the file; it runs the length of the span.
    etv->positivos[0] = etv_grupo_t{(uint8_t)S.b8(58), (uint8_t)S.b8(59), (int16_t)longitud};
    etv->positivos[1] = barra(S, 60);
    etv->positivos[2] = barra(S, 64);
    etv->extraOrg = (uint8_t)S.b8(140);
    etv->extraExt = (uint8_t)S.b8(141);
    x->desc_estribo_org = (uint8_t)S.b8(142);
    x->desc_estribo_ext = (uint8_t)S.b8(143);

    // stirrup zones: left, right, centre
    etv_estribo_t *zonas[3] = {&etv->estriboIzq, &etv->estriboDer, &etv->estriboCentro};
    bool con_estribos[3];
    for (int i = 0; i < 3; i++) {
        etv_estribo_t *z = zonas[i];
        z->cant_cercos = (uint8_t)S.b8(68 + 5 * i);
        z->diam = (uint8_t)S.b8(69 + 5 * i);
        z->separacion = (uint8_t)S.b8(70 + 5 * i);
        // The centre zone has no stored length, since the bytes that would follow it belong to
        // macizadoOrg; its length is worked out below.
        z->longitud = i < 2 ? (int16_t)S.s16(71 + 5 * i) : 0;
        // A stored 0 means one, so a zone with a nonzero cant_cercos still counts as having
        // stirrups.
        z->num_cercos = (uint8_t)(S.b8(131 + 3 * i) == 0 ? 1 : S.b8(131 + 3 * i));
        z->num_ramas = (uint8_t)S.b8(132 + 3 * i);
        z->cant_ramas = (uint8_t)S.b8(133 + 3 * i);
        con_estribos[i] = (int8_t)z->num_cercos * (int8_t)z->cant_cercos + (int8_t)z->num_ramas * (int8_t)z->cant_ramas > 0;
    }
    // 255 asks for the offset to be computed from the support: width 30 and no extra give 15 - 30
    // = -15, and width 25 gives 13 - 25 = -12. Any other value is the offset itself.
    const int dO = x->desc_estribo_org == 255
                       ? redondea(etv->anchoInfOrg / 2.0) - etv->anchoInfOrg - (int8_t)etv->extraOrg
                       : x->desc_estribo_org;
    const int dE = x->desc_estribo_ext == 255
                       ? redondea(etv->anchoInfExt / 2.0) - etv->anchoInfExt - (int8_t)etv->extraExt
                       : x->desc_estribo_ext;
    // A negative offset lengthens the zone. An end zone without stirrups keeps its stored length.
    if (con_estribos[0]) etv->estriboIzq.longitud = (int16_t)(etv->estriboIzq.longitud - dO);
    if (con_estribos[1]) etv->estriboDer.longitud = (int16_t)(etv->estriboDer.longitud - dE);
    // The centre takes what is left. Length 500, both offsets -15 and stored ends of 100 give ends
    // of 115 and a centre of 500 + 30 - 230 = 300. A negative rest is stored as 0 and marks the
    // span as not fitting.
    int central = longitud - dO - dE - etv->estriboIzq.longitud - etv->estriboDer.longitud;
    if (central < 0) {
        central = 0;
        etv->noCabe = 1;
    }
    etv->estriboCentro.longitud = (int16_t)central;

    etv->macizadoOrg = (int16_t)S.s16(81);
    etv->macizadoExt = (int16_t)S.s16(83);
    etv->celosias[0].numero = (uint8_t)S.b8(85);
    etv->celosias[1].numero = (uint8_t)S.b8(89);
    etv->celosias[1].longitud = (int16_t)S.s16(90);
    etv->celosias[2].numero = (uint8_t)S.b8(95);
    etv->celosias[2].longitud = (int16_t)S.s16(96);

    // the section by span kind
    int ancho = S.b8(120), h = S.b8(121), r = 0, s = 0, d = 0;
    // In these kinds the depth d has its low byte at 121 and its high byte at 125, while the
    // height comes from 124 instead of 121.
    if (tipo == 6 || tipo == 9) {
        r = S.b8(122);
        s = S.b8(123);
        h = S.b8(124);
        d = S.b8(121) + 256 * S.b8(125);
    } else if (tipo == 7 || tipo == 8 || tipo == 10) {
        const int t = S.b8(122);
        // The lowered-block sizes come from the job's beam options, so without that record r, s
        // and d stay 0. A value of 1 gives one side, 2 or more both.
        if (t >= 1 && vdefObra.datosRes.opcVigas != NULL) {
            r = redondea(100 * obra_ancho_bovedilla_rebajada(&vdefObra));
            d = redondea(100 * obra_altura_bovedilla_rebajada(&vdefObra));
        }
        if (t >= 2) s = r;
    }
    etv->ancho = (int16_t)ancho;
    // Kinds 6 and 9 store the two heights apart: h 25 and d 35 give a total of 60, and altoAlas
    // further down comes back to 25.
    etv->alto = (int16_t)(h + (tipo == 6 || tipo == 9 ? d : 0));
    etv->anchoTotal = etv->altoAlas = 0;
    if (tipo == 8) {
        uint16_t alma = 0, tacon = 0, descuelgue = 0, sep = 0;
        // For kind 8 the width byte is a family number of the job, checked here before it is used
        // to look up the family's dimensions.
        if (ancho >= 1 && ancho < 128 && ancho <= pretobra_num_familias(&vdefObra)) {
            pretobra_dimensiones_familia((uint16_t)ancho, &alma, &tacon, &descuelgue, &sep, &vdefObra);
            etv->positivos[0].diam = (uint8_t)ancho;
            // The family's dimensions are divided by 10 as integers, dropping the remainder: 125
            // gives 12. This replaces the family number stored in ancho above.
            etv->ancho = (int16_t)(alma / 10);
            if (r != 0 || s != 0) {
                etv->anchoTotal = (int16_t)(etv->ancho + r + s);
                etv->altoAlas = (int16_t)(h - d);
            }
            etv->alto = (int16_t)(h + descuelgue / 10);
        } else {
            etv->noCabe = 1;   // a family the job does not have: no heel
        }
    } else if (d != 0 && (r != 0 || s != 0)) {
        etv->anchoTotal = (int16_t)(ancho + r + s);
        etv->altoAlas = (int16_t)(etv->alto - d);
    }
    etv->serie = (uint8_t)S.b8(130);
    etv->tipoTramo = (uint8_t)tipo;
    // Bytes 81 to 84 count only for kinds 7, 8 and 10, and the lattices only for kind 7; elsewhere
    // they are cleared whatever the file holds.
    if (tipo != 7 && tipo != 8 && tipo != 10) etv->macizadoOrg = etv->macizadoExt = 0;
    if (tipo != 7)
        for (auto &cel : etv->celosias) cel.numero = 0;
    etv->esCimentacion = (int16_t)(s_version >= 10 ? S.b8(226) : 0);

    // skin bars
    etv->pielPorCara = 0;
    if (S.b8(144) != 0) {
        etv->pielPorCara = (uint8_t)S.b8(144);
        etv->pielDiam = (uint8_t)S.b8(145);
        x->tipo_piel = 2;
        const double rec = vdef_recubrimiento(0, etv->esCimentacion != 0, &vdefObra);
        // The skin bars enter each support by its width less the cover, held between 0 and 15.
        // With cover 3, widths 30 and 10 give 15 and 7, so a span of 500 has bars of 522.
        auto extremo = [rec](int d1, int d2) {
            double e = favl_dimension_nudo(d1, d2) - rec;
            if (e > 15) e = 15;
            return e < 0 ? 0.0 : e;
        };
        etv->pielLongitud = (int16_t)(longitud + redondea(extremo(etv->anchoInfOrg, etv->anchoSupOrg)) +
                                      redondea(extremo(etv->anchoInfExt, etv->anchoSupExt)));
    }
    // Each bottom group has four consecutive bytes, from 108, 112 and 116.
    for (int i = 0; i < 3; i++) {
        etv->posPataIzq[i] = (int16_t)S.b8(108 + 4 * i);
        etv->posFueraIzq[i] = (int16_t)S.b8(109 + 4 * i);
        etv->posPataDer[i] = (int16_t)S.b8(110 + 4 * i);
        etv->posFueraDer[i] = (int16_t)S.b8(111 + 4 * i);
    }
    etv->flecha = (int16_t)S.s16(146);
    etv->flechaSCU = (int16_t)S.s16(180);
    // Stored as ten times the key plus 32000: 32050 gives 5. It is read unsigned because values
    // above 32767 would otherwise turn negative.
    x->clave_vano = (int16_t)((S.u16(148) - 32000) / 10);
    uint8_t *montaje[7] = {&etv->montajeAlas,         &etv->montajeAlasDiam,     &etv->montajeAlasIzq,
                           &etv->montajeAlasDer,      &etv->montajeAlasDiam2,    &etv->montajeAlasFueraIzq,
                           &etv->montajeAlasFueraDer};
    for (int i = 0; i < 7; i++) *montaje[i] = (uint8_t)S.b8(182 + i);
    memcpy(etv->grampoOrg, &S.b[200 - 1], 6);
    memcpy(etv->grampoExt, &S.b[206 - 1], 6);
    // Versions before 9 have no separate value, so the span length serves.
    etv->luz = (int16_t)(s_version >= 9 ? S.s16(224) : longitud);
    return 1;
}

int favl_lee_vano(int16_t nV, int16_t numAli, int16_t ngrupo, struct etv_tramo_t *etv, BOOL ultimo,
                  favl_vano_t *extra)
{
    if (nV > FAVL_MAX_VANO) return 0;
    ASERTO_TEXTO(ngrupo >= 0 && numAli > 0 && nV > 0, "ngrupo >= 0 && numAli > 0 && nV >0");
    if (ngrupo < 0 || numAli <= 0 || nV <= 0 || etv == NULL || s_fichero == NULL) return 0;
    etv_tramo_t t = *etv;   // fields the file does not set keep what the record held
    favl_vano_t x = extra != NULL ? *extra : favl_vano_t{};
    // The flag is only ever raised while decoding, so one left from an earlier span has to be
    // cleared.
    t.noCabe = 0;
    if (!lee_vano(nV, numAli, ngrupo, &t, ultimo, &x)) return 0;
    *etv = t;
    if (extra != NULL) *extra = x;
    return 1;
}

/* ---------------------------------------------------------------- the beam label codes' slots */

BOOL favl_abre_etiquetas(const char *obra) { return favl_abre_fichero(obra) == 1 ? CIERTO : FALSO; }

// Unlike favl_num_vanos_portico, frame 0 or a negative group gives 0 here without reaching the
// assertion.
int16_t favl_num_tramos_etiquetas(uint16_t numero, int16_t grupo)
{
    return numero > 0 && grupo >= 0 ? favl_num_vanos_portico((int16_t)numero, grupo) : 0;
}

BOOL favl_etiqueta_tramo(int16_t tramo, uint16_t numero, int16_t grupo, struct etiq_etv_t *etv, BOOL ultimo)
{
    if (etv == NULL || numero == 0 || grupo < 0) return FALSO;
    etv_tramo_t t{};
    if (favl_lee_vano(tramo, (int16_t)numero, grupo, &t, ultimo, NULL) != 1) return FALSO;
    char nombre[sizeof etv->nombre];
    // The conversion is given the whole label record, so the name already in it is set aside and
    // put back afterwards.
    memcpy(nombre, etv->nombre, sizeof nombre);   // the writer's
    etiq_etv_de_tramo(&t, etv);
    memcpy(etv->nombre, nombre, sizeof nombre);
    return CIERTO;
}

int16_t favl_diametro_mm_etiquetas(uint8_t codigo) { return (int16_t)std::lround(ilja_diametro_mm(codigo)); }

void favl_registra_etiquetas(void)
{
    // Starts from a copy of the services in force, so those not replaced here stay registered.
    etiq_servicios_t e = *etiq_servicios();
    e.farmvigl_abre = favl_abre_etiquetas;
    e.farmvigl_cierra = favl_cierra_fichero;
    e.farmvigl_num_tramos = favl_num_tramos_etiquetas;
    e.farmvigl_etiqueta_tramo = favl_etiqueta_tramo;
    e.ilj_diametro_mm = favl_diametro_mm_etiquetas;
    etiq_registra_servicios(&e);
}
