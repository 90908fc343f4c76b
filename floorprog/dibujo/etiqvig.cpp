// etiqvig.cpp - the beam label codes file (see etiqvig.h).
#include "etiqvig.h"

#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "aliviga.h"
#include "array.h"
#include "dlginfo.h"
#include "velkio.h"
#include "velkstr.h"
#include "velkdir.h"
#include "velkfile.h"
#include "lpsecc.h"
#include "mensajes.h"
#include "obra.h"
#include "obragrup.h"
#include "obranom.h"
#include "ope.h"
#include "planta.h"
#include "textuni.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkspy.h"

// Prints the label codes of beam lines as text, one block per span. The public writers pass
// through con_fuente, which picks the frame source, opens it and makes the shared record s_etv.
// Inside it escribe_planta walks the alignments of a floor, etiq_escribe_portico reads one frame
// and fills the record span by span, and etiq_escribe_tramo prints it. The services must be
// registered beforehand. A result of 0 from any level stops the run and travels up to the caller.
#define MODULO_FUENTE "etiqvig.cpp"

#define ETIQ_NO_DISPONIBLE "Opci\xA2n no disponible en esta versi\xA2n"

namespace {

// Starts zeroed, which means no service is present until etiq_registra_servicios is called.
etiq_servicios_t s_servicios;
// Not NULL only while con_fuente is running its callback. Its nombre also carries the block's name
// from escribe_planta down to the span fillers.
etiq_etv_t *s_etv = NULL;         // the record of the run under way
// Kept for the whole run so that opening, reading and closing go to the same source.
BOOL s_basico = FALSO;           // the older reinforcement file (SI_BASIC)

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3.
int redondea(double x) { return (int)std::lround(x); }

int diam_mm(uint8_t codigo)
{
    return s_servicios.ilj_diametro_mm != NULL ? s_servicios.ilj_diametro_mm(codigo) : 0;
}

// One line of the file, its "\n" written as CRLF; the count written, 0 when
// the stream did not take all of it.
int linea(FILE *f, const char *formato, ...)
{
    char b[512];
    va_list va;
    va_start(va, formato);
    const int n = vsnprintf(b, sizeof b, formato, va);
    va_end(va);
    // A text of 512 characters or more is refused whole rather than written cut short. An empty
    // one also returns 0, which callers take as a failure.
    if (n <= 0 || (size_t)n >= sizeof b) return 0;
    // Twice the size of b, enough even if every character were a line end and gained a carriage
    // return.
    char s[1024];
    size_t k = 0;
    for (int i = 0; i < n; i++) {
        if (b[i] == '\n') s[k++] = '\r';
        s[k++] = b[i];
    }
    if (fwrite(s, 1, k, f) != k || ferror(f)) return 0;
    return (int)k;
}

// The support width counts only at these two kinds of node; at any other the half width is 0,
// whatever the record's width says.
BOOL con_ancho(int8_t tipo) { return tipo == ETIQ_NUDO_BROCHAL || tipo == ETIQ_NUDO_PILAR; }
// The width is in cm and the result is half of it in metres, hence 200: a 30 cm support gives
// 0.15.
double medio_ancho_org(const etiq_etv_t *e) { return con_ancho(e->tipoOrg) ? e->anchoOrg / 200.0 : 0.0; }
double medio_ancho_ext(const etiq_etv_t *e) { return con_ancho(e->tipoExt) ? e->anchoExt / 200.0 : 0.0; }

// Rounds up to a multiple of 5 cm. The small subtraction keeps a length already on a step from
// being pushed to the next by floating point error: 4.32 gives 86.4 steps, so 87 and 4.35, while
// 4.35 stays as it is.
double multiplo_05_arriba(double l) { return std::ceil(l / 0.05 - 0.0005) * 0.05; }

// The assembly-bar length (m, 0 without them) and its end values.
double longitud_montaje(const etiq_etv_t *e, int *PI, int *PD, int *RI, int *RD)
{
    *PI = *PD = *RI = *RD = 0;
    if (e->numMontaje == 0) return 0.0;
    double l = e->longMontaje / 100.0;
    const int16_t valor[2] = {e->valorMontajeOrg, e->valorMontajeExt};
    const int16_t recorte[2] = {e->recorteMontajeOrg, e->recorteMontajeExt};
    const double extension[2] = {medio_ancho_org(e) + e->prolOrg / 100.0, medio_ancho_ext(e) + e->prolExt / 100.0};
    int *P[2] = {PI, PD}, *R[2] = {RI, RD};
    for (int k = 0; k < 2; k++) {
        // Each end changes the length in one way only: a cut-back shortens it, failing that an end
        // value lengthens it whatever its sign, and failing both the bar runs on over half the
        // support plus the extension. With 400 cm, an end value of 15 at the origin and a cut-back
        // of 10 at the other end, the length is 4.00 + 0.15 - 0.10 = 4.05.
        if (recorte[k] != 0) l -= recorte[k] / 100.0;
        else if (valor[k] != 0) l += std::abs(valor[k]) / 100.0;
        else l += extension[k];
        // The sign of the end value chooses where it is reported: 15 goes to P as 15, and -15 goes
        // to R as 15.
        if (valor[k] > 0) *P[k] = valor[k];
        else *R[k] = -valor[k];
        // A cut-back replaces whatever R held and is negative there, so a cut-back of 10 is
        // printed as -10. It must come after the choice above.
        if (recorte[k] != 0) *R[k] = -recorte[k];
    }
    return multiplo_05_arriba(l);
}

double longitud_piel(const etiq_etv_t *e)
{
    // Span between the nodes plus, at each end, half the support and the extension, all in metres.
    // The result goes to the nearest 5 cm, not up as for the other bars: 412 cm with two 30 cm
    // supports is 4.42, which gives 4.40.
    const double l = e->luz / 100.0 + medio_ancho_org(e) + e->prolOrg / 100.0 + medio_ancho_ext(e) + e->prolExt / 100.0;
    return std::lround(20.0 * l) / 20.0;
}

// The lengths of the bottom sets (cm, 0 for a set without bars).
void longitudes_positivos(const etiq_etv_t *e, int L[3])
{
    for (int i = 0; i < 3; i++) {
        L[i] = 0;
        if (e->positivos[i].num == 0) continue;
        const int16_t *p[4] = {&e->posiciones[ETIQ_PI][i], &e->posiciones[ETIQ_PD][i], &e->posiciones[ETIQ_RI][i],
                               &e->posiciones[ETIQ_RD][i]};
        // The four end values are in cm and add to the straight length of the set.
        double l = (e->positivos[i].longitud + *p[0] + *p[1] + *p[2] + *p[3]) / 100.0;
        // Only the first set, and only without end values, is carried into the supports, stopping
        // 3 cm short at each end. A 400 cm bar between 30 cm supports without extensions becomes
        // 4.00 + 0.12 + 0.12 = 4.24, written as 425.
        if (i == 0 && *p[0] == 0 && *p[1] == 0 && *p[2] == 0 && *p[3] == 0) {
            if (con_ancho(e->tipoOrg)) l += medio_ancho_org(e) + e->prolOrg / 100.0 - 0.03;
            if (con_ancho(e->tipoExt)) l += medio_ancho_ext(e) + e->prolExt / 100.0 - 0.03;
        }
        // Same upward rounding as multiplo_05_arriba, but counted in whole steps of 5 so that the
        // result is an exact integer in cm.
        L[i] = 5 * (int)std::ceil(l / 0.05 - 0.0005);
    }
}

// Tests the whole set for the source chosen in s_basico, which must be set before.
// etiq_escribe_portico and con_fuente call these services without testing each one.
BOOL servicios_presentes(void)
{
    const etiq_servicios_t &s = s_servicios;
    if (s.ilj_diametro_mm == NULL) return FALSO;
    if (s_basico)
        return s.farmvigl_abre != NULL && s.farmvigl_cierra != NULL && s.farmvigl_num_tramos != NULL &&
               s.farmvigl_etiqueta_tramo != NULL;
    return s.vig_abre_fichero_porticos != NULL && s.vig_cierra_fichero_porticos != NULL && s.vig_lee_portico != NULL &&
           s.num_vigas != NULL && s.vig_libera_portico != NULL && s.vig_lee_opciones != NULL &&
           s.vig_libera_opciones != NULL && s.vigl_barras_montaje != NULL && s.vigl_barras_positivas != NULL &&
           s.vigl_libera_barras != NULL && s.vigl_etiqueta_tramo != NULL;
}

// The progress text of the run (group, alignment, count) when the text is a
// format of at most three whole numbers; it is a catalog text, so nothing
// else is formatted.
void progreso(int g, int i, int n)
{
    const char *t = tu_texto(183);
    if (t == NULL || *t == '\0') return;
    int enteros = 0;
    for (const char *c = t; *c != '\0'; c++) {
        if (*c != '%') continue;
        if (c[1] == '%') { c++; continue; }
        // A width such as %2d, another conversion, a lone percent sign at the end or a fourth
        // number gives up without showing a message. Fewer than three numbers are fine, since
        // snprintf ignores surplus arguments.
        if (c[1] != 'd' || ++enteros > 3) return;
    }
    char b[256];
    snprintf(b, sizeof b, t, g, i, n);
    met_info2(b, "");
}

// The support dimension (m) of one end for the block's floor.
double dimension_apoyo(etiq_etv_t *e, BOOL origen, BOOL porPlanta, int16_t planta, uint16_t grupo)
{
    const int8_t ajuste = origen ? e->ajusteOrg : e->ajusteExt;
    // Without an adjustment code the width comes straight from the record, and only for a BROCHAL
    // node. Records filled through etiq_etv_de_tramo take this path, as it leaves both codes at 0.
    if (ajuste == 0) {
        const int8_t tipo = origen ? e->tipoOrg : e->tipoExt;
        return tipo == ETIQ_NUDO_BROCHAL ? (origen ? e->anchoOrg : e->anchoExt) / 100.0 : 0.0;
    }
    if (grupo > vdefObra.numGrupos) return 0.0;
    const int16_t primera = grupo == 0 ? 0 : (int16_t)obra_primera_planta_grupo(&vdefObra, grupo);
    const int16_t n = (int16_t)obra_numplantas_grupo(&vdefObra, grupo);
    const char *nombre = origen ? e->refOrg : e->refExt;
    // One entry per floor of the group, index 0 being its first floor; the test below keeps the
    // group within the arrays.
    float dimX[256] = {0}, dimY[256] = {0};
    if (n < 1 || n > 256 || !lps_dimensiones_pilar(nombre, primera, (int16_t)(primera + n - 1), dimX, dimY, FALSO))
        return 0.0;   // no such column: no dimension
    const int16_t piso = porPlanta ? planta : primera;
    const int k = piso - primera;
    if (k < 0 || k >= n) return 0.0;
    // The record describes the group's first floor, so index 0 needs no correction. On higher
    // floors this changes the span, width and extension in the record itself, not just the value
    // returned.
    if (porPlanta && n > 1 && k > 0) {
        if (origen) etiq_ajusta_planta(&e->luz, &e->anchoOrg, &e->prolOrg, ajuste, dimX, dimY, primera, piso);
        else etiq_ajusta_planta(&e->luz, &e->anchoExt, &e->prolExt, ajuste, dimX, dimY, primera, piso);
    }
    // The sign of the code selects the column side: negative takes Y, positive takes X.
    return ajuste < 0 ? dimY[k] : dimX[k];
}

}  // namespace

void etiq_registra_servicios(const etiq_servicios_t *servicios)
{
    // The table is copied, so the caller's need not outlive the call. NULL withdraws every
    // service.
    if (servicios == NULL) memset(&s_servicios, 0, sizeof s_servicios);
    else s_servicios = *servicios;
}

const etiq_servicios_t *etiq_servicios(void) { return &s_servicios; }

// room does not include the terminator, so destino needs room + 1 bytes. The source may fill its
// room without a terminator, and trailing blanks are dropped.
void etiq_copia_nombre(char *destino, size_t room, const char *origen)
{
    if (destino == NULL) return;
    size_t n = 0;
    if (origen != NULL) while (n < room && origen[n] != '\0') n++;
    if (n > 0) memcpy(destino, origen, n);
    while (n > 0 && destino[n - 1] == ' ') n--;
    destino[n] = '\0';
}

void etiq_ajusta_planta(int16_t *luz, int16_t *anchoApoyo, int8_t *prolongacion, int8_t ajuste, const float *dimX,
                        const float *dimY, int16_t primera, int16_t planta)
{
    const int k = planta - primera;
    ASERTO_TEXTO(k >= 0, "planta >= primera");
    if (k < 0 || dimX == NULL || dimY == NULL) return;
    const float *d = ajuste < 0 ? dimY : dimX;
    // Turns the code into a factor for the span: 1, 2, 3 give -1, 0, 1, and -1, -2, -3 give 1, 0,
    // -1.
    const int s = ajuste < 0 ? ajuste + 2 : ajuste - 2;
    // How much smaller the column is on this floor than on the first, in metres, negative if it is
    // larger. From 0.40 to 0.30 the support loses 10 cm, and the span changes by 5 cm times the
    // factor: 5 more with code 3, none with code 2, 5 less with code 1.
    const double e = (double)d[0] - (double)d[k];
    *anchoApoyo = (int16_t)(*anchoApoyo - redondea(100.0 * e));
    *luz = (int16_t)(*luz + s * redondea(50.0 * e));
    // An extension of 0 means there is none and it stays so. Otherwise it takes half the
    // difference with factor 0 and all of it with factor -1; in the example above, 5 or 10 cm.
    if (*prolongacion != 0) {
        if (s == 0) *prolongacion = (int8_t)(*prolongacion + redondea(50.0 * e));
        else if (s == -1) *prolongacion = (int8_t)(*prolongacion + redondea(100.0 * e));
    }
}

// Prints one block, from GENE to FINV and a blank line. It returns 1 only if every line was
// written and stops at the first that was not, which leaves an incomplete block in the stream.
int16_t etiq_escribe_tramo(const etiq_etv_t *etv, int16_t indice, int16_t tramo, double dOrg, double dExt,
                           BOOL porPlanta, int16_t planta, int16_t primera, int16_t ultima, BOOL esPrimero,
                           BOOL esUltimo, FILE *ftxt, int16_t grupo)
{
    (void)esPrimero;
    (void)esUltimo;
    ASERTO_PUNTERO(ftxt);
    ASERTO_PUNTERO(etv);
    if (ftxt == NULL || etv == NULL) return 0;
    const etiq_etv_t *e = etv;
    const double a = medio_ancho_org(e), b = medio_ancho_ext(e);
    // L1 adds half supports and extensions to the span, L3 takes the half supports off. A span of
    // 500 with 30 cm supports and an extension of 5 at the origin gives L1 535, L2 500 and L3 470.
    const int L1 = e->luz + redondea((e->prolOrg / 100.0 + a + b + e->prolExt / 100.0) * 100.0);
    const int L3 = e->luz - redondea((a + b) * 100.0);
    // A block for one floor shows that floor at both ends of PL; a block for the group shows its
    // first and last.
    const int pd = porPlanta ? planta : primera, ph = porPlanta ? planta : ultima;
    char refOrg[7], refExt[7];
    // The local copies are needed because the references may be padded with blanks and must end
    // within six characters.
    etiq_copia_nombre(refOrg, 6, e->refOrg);
    etiq_copia_nombre(refExt, 6, e->refExt);

    if (!linea(ftxt, "GENE:NG %2d/PL %2d-%2d/NP %2d/NT %2d/L1 %4d/L2 %4d/L3 %4d\n", grupo, pd, ph, indice, tramo, L1,
               e->luz, L3))
        return 0;
    if (!linea(ftxt, "EXT.:TO %d/TE %d/RO %3s/RE %3s/DO %3d/DE %3d/SO %2d/SE %2d\n", e->tipoOrg, e->tipoExt, refOrg,
               refExt, redondea(100.0 * dOrg), redondea(100.0 * dExt), e->prolOrg, e->prolExt))
        return 0;
    // TI is the type less 4, while the tests further down use the type as stored: type 7 prints TI
    // 3.
    if (!linea(ftxt, "TIPO:TI %d/SE %2d/A1 %3d/C1 %3d/A2 %3d/C2 %3d\n", e->tipo - 4, e->serie, e->ancho1, e->canto1,
               e->ancho2, e->canto2))
        return 0;
    // The bar lines are replaced by the notice, but the block still ends with FINV like the
    // others.
    if (e->error) {
        if (!linea(ftxt, "ERROR ARMADO: DADA LA COMPLEJIDAD DE LA DISPOSICION DE LAS BARRAS EN LA VIGA, SE DEBEN "
                         "CONSULTAR EN EL PLANO DE ARMADO\n"))
            return 0;
        return linea(ftxt, "FINV\n\n") ? 1 : 0;
    }

    static const char *const formatos[4] = {
        "NRI.:N1 %d/F1 %2d/P1 %2d/R1 %4d/N2 %d/F2 %2d/P2 %2d/R2 %4d/N3 %d/F3 %2d/P3 %2d/R3 %4d\n",
        "NRD.:N1 %d/F1 %2d/P1 %2d/R1 %4d/N2 %d/F2 %2d/P2 %2d/R2 %4d/N3 %d/F3 %2d/P3 %2d/R3 %4d\n",
        "NPI.:N1 %d/F1 %2d/A1 %4d/R1 %4d/N2 %d/F2 %2d/A2 %4d/R2 %4d/N3 %d/F3 %2d/A3 %4d/R3 %4d\n",
        "NPD.:N1 %d/F1 %2d/S1 %4d/R1 %4d/N2 %d/F2 %2d/S2 %4d/R2 %4d/N3 %d/F3 %2d/S3 %4d/R3 %4d\n"};
    for (int g = 0; g < 4; g++) {
        const etiq_juego_t *j = e->negativos[g];
        // A row goes out if at least one of its sets has bars, and then with all three sets, so
        // the line keeps a fixed number of fields.
        if (j[0].num == 0 && j[1].num == 0 && j[2].num == 0) continue;
        const int16_t *v = e->valorNegativos[g];
        if (!linea(ftxt, formatos[g], j[0].num, diam_mm(j[0].diam), v[0], j[0].longitud, j[1].num, diam_mm(j[1].diam),
                   v[1], j[1].longitud, j[2].num, diam_mm(j[2].diam), v[2], j[2].longitud))
            return 0;
    }

    int PI, PD, RI, RD;
    const double lm = longitud_montaje(e, &PI, &PD, &RI, &RD);
    // A length of 0 is how longitud_montaje says there are no assembly bars.
    if (lm != 0.0 && !linea(ftxt, "MON.:NO %d/FI %2d/PI %2d/RE %4d/PD %2d/RI %2d/RD %2d\n", e->numMontaje,
                            diam_mm(e->diamMontaje), PI, redondea(100.0 * lm), PD, RI, RD))
        return 0;

    // In type 8 positivos[0] is printed by the PRE line further down instead. For the other types
    // the first set decides whether the POS lines appear at all.
    if (e->tipo != 8 && e->positivos[0].num > 0) {
        int L[3];
        longitudes_positivos(e, L);
        const etiq_juego_t *p = e->positivos;
        int F[3];
        // A diameter code is looked up only for sets that have bars; the others print 0.
        for (int i = 0; i < 3; i++) F[i] = p[i].num > 0 ? diam_mm(p[i].diam) : 0;
        if (!linea(ftxt, "POS.:N1 %d/F1 %2d/L1 %4d/N2 %d/F2 %2d/L2 %4d/N3 %d/F3 %2d/L3 %4d\n", p[0].num, F[0], L[0],
                   p[1].num, F[1], L[1], p[2].num, F[2], L[2]))
            return 0;
        for (int i = 0; i < 3; i++) {
            // Empty sets get no line but keep their number, so POS1 may be followed directly by
            // POS3.
            if (p[i].num == 0) continue;
            if (!linea(ftxt, "POS%d:PI %2d/PD %2d/RI %2d/RD %2d\n", i + 1, e->posiciones[ETIQ_PI][i],
                       e->posiciones[ETIQ_PD][i], e->posiciones[ETIQ_RI][i], e->posiciones[ETIQ_RD][i]))
                return 0;
        }
    }

    if (e->tipo == 8 && !linea(ftxt, "PRE.:FA %2d/TI %2d/NI %d/FI %2d/LI %4d/ND %d/FD %2d/LD %4d\n",
                               diam_mm(e->positivos[0].diam), e->positivos[0].num, e->NI, diam_mm(e->FI), e->LI, e->ND,
                               diam_mm(e->FD), e->LD))
        return 0;

    if (e->numPiel > 0 && !linea(ftxt, "API.:NA %d/NR %d/FI %2d/LO %4d\n", e->numPiel, 2, diam_mm(e->diamPiel),
                                 redondea(100.0 * longitud_piel(e))))
        return 0;

    // Printing order along the beam; the zone constant finds the row in the record, whatever order
    // that has.
    static const struct { int zona; char letra; } zonas[3] = {{ETIQ_EST_IZQ, 'I'}, {ETIQ_EST_CEN, 'C'}, {ETIQ_EST_DER, 'D'}};
    for (const auto &z : zonas) {
        const etiq_estribos_t &s = e->estribos[z.zona];
        // A zone is left out when both products are 0, for instance 2 hoops repeated 0 times and
        // no branches.
        if (s.num_cercos * s.cant_cercos + s.num_ramas * s.cant_ramas <= 0) continue;
        if (!linea(ftxt, "EST%c:NE %d/CE %d/NR %d/CR %d/FI %2d/SE %2d/LC %4d\n", z.letra, s.num_cercos, s.cant_cercos,
                   s.num_ramas, s.cant_ramas, diam_mm(s.diam), s.separacion, s.longitud))
            return 0;
    }

    // Lattice sets 1 and 2 supply the NI and ND ends, but set 0 decides whether the line appears.
    if (e->tipo == 7 && e->celosias[0].num > 0 &&
        !linea(ftxt, "CEL.:NO %d/NI %d/LI %3d/ND %d/LD %3d\n", e->celosias[0].num, e->celosias[1].num,
               e->celosias[1].longitud, e->celosias[2].num, e->celosias[2].longitud))
        return 0;

    if ((e->macizadoOrg != 0 || e->macizadoExt != 0) && (e->tipo == 7 || e->tipo == 8 || e->tipo == 10) &&
        !linea(ftxt, "MAC.:MI %3d/MD %3d\n", e->macizadoOrg, e->macizadoExt))
        return 0;

    return linea(ftxt, "FINV\n\n") ? 1 : 0;
}

// Prints every span of one stored frame. A frame that is not stored or cannot be read returns 1,
// so the run goes on with the next alignment; 0 is left for NULL arguments and failed writes. On
// return etv holds whatever the last span left in it.
int16_t etiq_escribe_portico(int16_t indice, etiq_etv_t *etv, int16_t planta, int16_t primera, int16_t ultima,
                             BOOL porPlanta, FILE *ftxt, uint16_t nAliEnDisco, int16_t plantaGrupo)
{
    ASERTO_PUNTERO(etv);
    ASERTO_PUNTERO(ftxt);
    if (etv == NULL || ftxt == NULL) return 0;
    ASERTO_TEXTO(nAliEnDisco > 0, "nAliEnDisco > 0");
    if (nAliEnDisco == 0 || !servicios_presentes()) return 1;   // nothing of it is stored
    const etiq_servicios_t &s = s_servicios;
    const uint16_t grupo = (uint16_t)plantaGrupo;
    char nombre[16];
    // Kept outside the record because the loop clears the record before each span.
    etiq_copia_nombre(nombre, 15, etv->nombre);

    void *portico = NULL, *opciones = NULL, *montaje = NULL, *positivas = NULL;
    int16_t n = 0;
    // This source is read span by span from the open file, so there is no frame, options or bars
    // to release afterwards.
    if (s_basico) {
        n = s.farmvigl_num_tramos(nAliEnDisco, (int16_t)grupo);
    } else {
        portico = s.vig_lee_portico((int16_t)grupo, nAliEnDisco);
        if (portico == NULL) {
            ASERTO_TEXTO(portico != NULL, "portico != NULL");
            return 1;   // the frame is left out
        }
        opciones = s.vig_lee_opciones();
        n = s.num_vigas(portico);
        montaje = s.vigl_barras_montaje(portico, opciones);
        positivas = s.vigl_barras_positivas(portico, opciones);
    }

    int16_t escrito = 1;
    // A failed write ends the loop instead of returning, so that the releases below still run.
    for (int16_t i = 1; i <= n && escrito; i++) {
        memset(etv, 0, sizeof *etv);
        memcpy(etv->nombre, nombre, sizeof nombre);
        // The older source takes the span from 1 together with a flag for the last one; the frame
        // source takes it from 0.
        const BOOL lleno = s_basico ? s.farmvigl_etiqueta_tramo(i, nAliEnDisco, (int16_t)grupo, etv, i == n)
                                    : s.vigl_etiqueta_tramo(portico, montaje, positivas, (int16_t)(i - 1), opciones,
                                                            &vdefObra, etv);
        // A span that could not be filled gets no block, and the later ones keep their own numbers
        // in NT.
        if (!lleno) continue;
        // Both calls must come before printing, since they may correct the record for the floor.
        const double dOrg = dimension_apoyo(etv, CIERTO, porPlanta, planta, grupo);
        const double dExt = dimension_apoyo(etv, FALSO, porPlanta, planta, grupo);
        escrito = etiq_escribe_tramo(etv, indice, i, dOrg, dExt, porPlanta, planta, primera, ultima, i == 1, i == n,
                                     ftxt, (int16_t)grupo);
    }

    // The bars and options go before the frame, which was read first and from which the bars were
    // listed.
    if (!s_basico) {
        if (montaje != NULL) s.vigl_libera_barras(montaje);
        if (positivas != NULL) s.vigl_libera_barras(positivas);
        if (opciones != NULL) s.vig_libera_opciones(opciones);
        s.vig_libera_portico(portico);
    }
    return escrito;
}

// The blocks of one group's floor: every alignment (numeros NULL) or the
// alignments numbered in numeros (1-based positions of the floor's array),
// in that order.  1 when every line was written.
static int16_t escribe_planta(planta_uni_t *pl, uint16_t g, BOOL porPlanta, FILE *ftxt, const uint16_t *numeros,
                              int16_t num)
{
    const int16_t primera = g == 0 ? 0 : (int16_t)obra_primera_planta_grupo(&vdefObra, g);
    const int16_t ultima = g == 0 ? 0 : (int16_t)(primera + obra_numplantas_grupo(&vdefObra, g) - 1);
    // With porPlanta there is one pass per floor, otherwise a single pass in which u is the group
    // number. For group 2 with floors 3 to 5 that means blocks with PL 3-3, 4-4 and 5-5, or one
    // with PL 3-5.
    const int16_t desde = porPlanta ? primera : (int16_t)g, hasta = porPlanta ? ultima : (int16_t)g;
    array_t *alineaciones = pl_alivigas(pl);
    const uint32_t n = alineaciones != NULL ? arr_GetNumElementos(alineaciones) : 0;
    const uint32_t cuantas = numeros != NULL ? (uint32_t)(num > 0 ? num : 0) : n;
    for (int16_t u = desde; u <= hasta; u++) {
        char *nombre = porPlanta ? (u == 0 ? obra_nombre_cimentacion(&vdefObra)
                                           : obra_nombre_planta(&vdefObra, (uint16_t)u))
                                 : obra_nombre_grupo_o_cimentacion(&vdefObra, g);
        // The record's name is cut to 15 characters; the text itself belongs to this function and
        // is freed at once.
        etiq_copia_nombre(s_etv->nombre, 15, nombre);
        if (nombre != NULL) mem_free(nombre);
        for (uint32_t k = 1; k <= cuantas; k++) {
            const uint32_t i = numeros != NULL ? numeros[k - 1] : k;
            // Positions count from 1, so 0 and anything past the floor's array are passed over
            // without stopping the run.
            if (i == 0 || i > n) continue;   // not an alignment of the floor
            progreso(g, (int)k, (int)cuantas);
            const aliviga_t *alvi = static_cast<const aliviga_t *>(arr_GetPuntero(alineaciones, i - 1));
            if (alvi == NULL || alvi_de_zapata_corrida(alvi, pl)) continue;
            const uint16_t numero = alvi_numero_portico(alvi);
            if (numero == 0) {
                ASERTO_TEXTO(numero > 0, "nAliEnDisco > 0");   // not in the frame file: left out
                continue;
            }
            // etiq_escribe_portico clears and refills the shared record for each span. The name is
            // put back afterwards because the next alignment of this floor needs it.
            char guardado[16];
            memcpy(guardado, s_etv->nombre, sizeof guardado);
            const int16_t r = etiq_escribe_portico((int16_t)i, s_etv, u, porPlanta ? u : primera,
                                                   porPlanta ? u : ultima, porPlanta, ftxt, numero, (int16_t)g);
            memcpy(s_etv->nombre, guardado, sizeof guardado);
            if (!r) return 0;
        }
    }
    return 1;
}

int16_t etiq_escribe_grupos(const uint8_t *grupos, BOOL porPlanta, FILE *ftxt, planta_uni_t *planta)
{
    (void)planta;
    // s_etv exists only inside con_fuente, so a call from outside it is refused here.
    if (grupos == NULL || ftxt == NULL || s_etv == NULL) return 0;
    // The limit is included, as group 0 comes before the numbered ones: grupos needs numGrupos + 1
    // entries.
    for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) {
        if (!grupos[g]) continue;
        planta_uni_t *pl = ope_activa_grupo(g, 1, FALSO);
        // If the group did not become current, going on would print another group's beams under
        // this number.
        if (pl == NULL || pl_nGrupo_planta(pl) != g) return 0;
        if (!escribe_planta(pl, g, porPlanta, ftxt, NULL, 0)) return 0;
    }
    return 1;
}

// The frame source opened and the record made around escribe (groups or
// picked alignments), closed and freed at every end.
template <class F> static int16_t con_fuente(FILE *ftxt, F &&escribe)
{
    ASERTO_PUNTERO(ftxt);
    if (ftxt == NULL) return 0;
    // Must come before servicios_presentes, which checks the set of services that this choice
    // calls for.
    s_basico = getenv("SI_BASIC") != NULL;
    if (!servicios_presentes()) {
        di_DlogInfo("%s", ETIQ_NO_DISPONIBLE);
        return 0;
    }
    const etiq_servicios_t &s = s_servicios;
    const char *obra = vdefObra.nombre != NULL ? vdefObra.nombre : "";
    // Nothing has been allocated yet, so a source that does not open needs no cleaning up.
    if (!(s_basico ? s.farmvigl_abre(obra) : s.vig_abre_fichero_porticos(obra))) return 0;
    s_etv = static_cast<etiq_etv_t *>(mem_calloc(1, sizeof(etiq_etv_t)));
    // The result is held back so that the source is closed and the record freed whether the
    // writing succeeded or not.
    const int16_t r = escribe();
    if (s_basico) s.farmvigl_cierra();
    else s.vig_cierra_fichero_porticos();
    met_fin_mensaje();
    mem_free(s_etv);
    s_etv = NULL;
    return r;
}

int16_t etiq_escribe_codigos(const uint8_t *grupos, BOOL porPlanta, FILE *ftxt, planta_uni_t *planta)
{
    if (ftxt == NULL || grupos == NULL) {
        ASERTO_PUNTERO(ftxt);
        return 0;
    }
    return con_fuente(ftxt, [&]() -> int16_t {
        uint16_t grupoInicial = 0;
        planta_uni_t *actual = ope_grupo_actual(&grupoInicial);
        // The current floor is stored before the writing switches to other groups; with no current
        // floor there is nothing to store or to return to.
        if (actual != NULL) ope_graba_planta(actual, CIERTO, CIERTO);
        const int16_t r = etiq_escribe_grupos(grupos, porPlanta, ftxt, planta);
        // every end: the first group current again
        if (actual != NULL) {
            planta_uni_t *vuelta = ope_activa_grupo(grupoInicial, 1, FALSO);
            ASERTO_TEXTO(planta == NULL || vuelta == planta, "planta == plantaActual");
        }
        return r;
    });
}

int16_t etiq_escribe_alineaciones(const uint16_t *numeros, int16_t num, BOOL porPlanta, FILE *ftxt,
                                  planta_uni_t *planta)
{
    if (planta == NULL || numeros == NULL) return 0;
    // Works on the floor given, so unlike etiq_escribe_codigos it neither stores a floor nor
    // changes the current group.
    return con_fuente(ftxt, [&]() -> int16_t {
        return escribe_planta(planta, pl_nGrupo_planta(planta), porPlanta, ftxt, numeros, num);
    });
}

int16_t etiq_escribe_fichero(const char *ruta, const uint8_t *grupos, BOOL porPlanta, planta_uni_t *planta)
{
    ASERTO_PUNTERO(ruta);
    if (ruta == NULL || grupos == NULL) return 0;
    char *temporal = NULL;
    // The codes go to a temporary file that takes the place of ruta only once all of them are
    // written, so a failed run never leaves ruta half written.
    FILE *f = fich_abre_temporal(ruta, "wb", &temporal);
    if (f == NULL) {
        cad_libera(temporal);
        return 0;
    }
    const int16_t r = etiq_escribe_codigos(grupos, porPlanta, f, planta);
    // The stream is checked again because an error can remain on it even when each block reported
    // success.
    if (r == 1 && !ferror(f)) {
        fich_cierra_sustituyendo(f, temporal, ruta);
    } else {
        // the file as it was before, or none
        lc_fclose(f);
        vdir_remove(temporal);
    }
    cad_libera(temporal);
    return r == 1 ? 1 : 0;
}

BOOL etiq_hay_servicios(void)
{
    // servicios_presentes reads s_basico, so it is refreshed here for a question asked outside a
    // run.
    s_basico = getenv("SI_BASIC") != NULL;
    return servicios_presentes();
}
