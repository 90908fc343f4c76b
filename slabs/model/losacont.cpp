// losacont.cpp - the reading of the slab hand-over PRULOS.TMP (losacont.h).
#define MODULO_FUENTE "losacont (DORVALE)"

#include "losacont.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "lcarea.h"
#include "lccompru.h"
#include "lcrechazo.h"
#include "progreso.h"
#include "tabarmlo.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velktxt.h"

static const double PI = 3.141592653589793;

// The reading's state: the stream, the options and the mesh read now.
static FILE *s_f = NULL;
// Both pointers are borrowed from the caller of lc_lee_prulos and are set only while it reads, so
// the helpers that use them must not be called outside that span.
static const lc_opciones_prulos_t *s_op = NULL;
// The mesh (s_malla) and the hypothesis count are the working model's.

// ---------------------------------------------------------------- line reads

// The next whole line, its line end taken off; the end of the file or a
// line longer than LC_LINEA_MAX is refused naming the item.
static void lee_linea(char *linea, const char *que)
{
    lc_marca_item();
    if (!txt_lee_linea(s_f, linea, TAM_BUFFER))
        lc_rechaza(LC_RECHAZO_FICHERO, "PRULOS.TMP acaba donde se esperaba %s", que);
    // The cut falls at the first CR or LF, so CRLF and LF files give the same text. The length is
    // measured after it: 127 characters pass and 128 are refused.
    size_t n = strcspn(linea, "\r\n");
    linea[n] = '\0';
    if (n > LC_LINEA_MAX)
        lc_rechaza(LC_RECHAZO_FICHERO, "L\xA1nea de %zu caracteres (m\xA0s de %d) donde se esperaba %s", n,
                   LC_LINEA_MAX, que);
}

// scanf's rules over one line, each value required: a blank of the format
// takes any run of blanks, another character must match itself, %lf %d %u
// %hu %lu skip blanks before their value, %1s takes the next non-blank
// character and %c the next character.  An integer out of its type's range
// (a negative count, a value past 16 bits) does not convert.
static BOOL escanea(const char *linea, const char *formato, ...)
{
    // The variadic pointers are not checked against the format by anything here. %hu needs a
    // uint16_t pointer, %u and %lu both need a uint32_t pointer, %d an int, %lf a double, and %c
    // or %1s a single char with no terminator.
    va_list args;
    va_start(args, formato);
    const char *p = linea;
    BOOL bien = CIERTO;
    // A failed conversion clears bien, which ends the loop here, so va_end is reached on every
    // path. Targets already filled keep their values and later ones are left untouched.
    for (const char *f = formato; *f != '\0' && bien; f++) {
        if (isspace((unsigned char)*f)) {
            while (isspace((unsigned char)*p)) p++;
            continue;
        }
        // A literal must be the very next character: with "%lf,%lf" the line "1.5, 2" converts,
        // since the second value skips its own blanks, but "1.5 ,2" fails at the blank before the
        // comma.
        if (*f != '%') {
            if (*p != *f) bien = FALSO;
            else p++;
            continue;
        }
        f++;
        if (*f == 'c') {
            if (*p == '\0') bien = FALSO;
            else *va_arg(args, char *) = *p++;
            continue;
        }
        if (f[0] == '1' && f[1] == 's') {
            f++;
            while (isspace((unsigned char)*p)) p++;
            if (*p == '\0') bien = FALSO;
            else *va_arg(args, char *) = *p++;
            continue;
        }
        while (isspace((unsigned char)*p)) p++;
        char *fin = NULL;
        // strtod and strtoll set errno on a range error but never clear it, so an old ERANGE would
        // otherwise refuse a good value.
        errno = 0;
        if (f[0] == 'l' && f[1] == 'f') {
            f++;
            double v = strtod(p, &fin);
            // strtod also accepts the words for infinity and NaN, which the finiteness test turns
            // away. When nothing converts, fin stays equal to p.
            if (fin == p || errno == ERANGE || !std::isfinite(v)) bien = FALSO;
            else *va_arg(args, double *) = v;
        } else {
            // Each integer is converted as 64 bits and then held to the limits of its target. For
            // %hu, 70000 is above 65535 and -1 is below 0, so both are refused instead of wrapping
            // in the cast.
            long long minimo = 0, maximo = 0;
            char tipo = f[0];
            if (f[0] == 'h' && f[1] == 'u') f++, tipo = 'h', maximo = UINT16_MAX;
            else if (f[0] == 'l' && f[1] == 'u') f++, tipo = 'l', maximo = UINT32_MAX;
            else if (f[0] == 'u') maximo = UINT32_MAX;
            else if (f[0] == 'd') minimo = INT_MIN, maximo = INT_MAX;
            // A value must begin with a digit or a sign. A sign alone gets through here and is
            // caught below, because strtoll then leaves fin at p.
            if (!isdigit((unsigned char)*p) && *p != '-' && *p != '+') {
                bien = FALSO;
                continue;
            }
            long long v = strtoll(p, &fin, 10);
            if (fin == p || errno == ERANGE || v < minimo || v > maximo) {
                bien = FALSO;
                continue;
            }
            if (tipo == 'h') *va_arg(args, uint16_t *) = (uint16_t)v;
            else if (tipo == 'd') *va_arg(args, int *) = (int)v;
            else *va_arg(args, uint32_t *) = (uint32_t)v;
        }
        // Reading goes on at the first character the conversion did not use. "12.7" read with %hu
        // therefore gives 12 and leaves ".7" for the rest of the format, or unread if the format
        // ends there.
        if (bien) p = fin;
    }
    va_end(args);
    return bien;
}

// The buffer is named linea_ so that it does not hide a caller's own linea in the arguments. At
// least one target must follow the format, and the targets can be used right after the macro, as a
// line that does not convert ends in a refusal.
#define LINEA(que, formato, ...)                                                                     \
    do {                                                                                             \
        char linea_[TAM_BUFFER];                                                                     \
        lee_linea(linea_, que);                                                                      \
        if (!escanea(linea_, formato, __VA_ARGS__))                                                  \
            lc_rechaza(LC_RECHAZO_FICHERO, "\"%s\" no es %s (\"%s\")", linea_, que, formato);       \
    } while (0)

// ---------------------------------------------------------------- value reads

static uint16_t lee_ushort_ln(void)
{
    lc_marca_item();
    return txt_lee_ushort_ln(s_f);
}

// Takes the last or only value of a line and drops what follows it. Infinity and NaN are stopped
// here, so later range checks work on finite numbers.
static double lee_double_ln(void)
{
    lc_marca_item();
    double v = txt_lee_double_ln(s_f);
    if (!std::isfinite(v)) lc_rechaza(LC_RECHAZO_FICHERO, "Valor no finito");
    return v;
}

// Leaves the rest of the line in the stream, so it serves the first of two values on one line,
// such as BaseX before BaseY. The second must then be taken with an _ln read.
static double lee_double(void)
{
    lc_marca_item();
    double v = txt_lee_double(s_f);
    if (!std::isfinite(v)) lc_rechaza(LC_RECHAZO_FICHERO, "Valor no finito");
    return v;
}

static char lee_char_ln(void)
{
    lc_marca_item();
    return txt_lee_char_ln(s_f);
}

static int lee_int_ln(void)
{
    lc_marca_item();
    return txt_lee_int_ln(s_f);
}

static uint32_t lee_ulong_ln(void)
{
    lc_marca_item();
    return txt_lee_ulong_ln(s_f);
}

// ---------------------------------------------------------------- the mesh header

static void lee_longitud_divisiones(double *delta, const char *eje)
{
    lc_marca_item();
    // Length and division count stand together, the length first. 10 with 40 divisions gives a
    // cell of 0.25. The count is tested before it divides, and the finiteness test is made on the
    // quotient, which covers the length as well.
    double len = txt_lee_double(s_f);
    uint16_t div = txt_lee_ushort_ln(s_f);
    if (div == 0) lc_rechaza(LC_RECHAZO_FICHERO, "divisiones > 0: %s dividido en 0", eje);
    *delta = len / div;
    if (!(*delta > 0.) || !std::isfinite(*delta))
        lc_rechaza(LC_RECHAZO_FICHERO, "Celda de %s de %g, no mayor que 0", eje, *delta);
}

static void positivo(double v, const char *nombre)
{
    if (!(v > 0.)) lc_rechaza(LC_RECHAZO_FICHERO, "s_malla.%s > 0. (%g)", nombre, v);
}

static uint16_t indice(const char *nombre)
{
    uint16_t v = lee_ushort_ln();
    // The largest index that passes is 32767, which also fits a signed 16-bit value.
    if (v >= 32768) lc_rechaza(LC_RECHAZO_FICHERO, "s_malla.%s por debajo de 32768 (%u)", nombre, v);
    return v;
}

// The mesh block into s_malla (a second definition of this name, the LS.ley
// mesh reader, lies in velk_slabs: this one is the hand-over's, private).
static void lc_lee_datos_malla(FILE *fichero)
{
    (void)fichero;
    malla_losas_t &m = s_malla;
    // Clearing the record first is what leaves datoRet1 and datoRet2 at 0 for an 'L' mesh, whose
    // header does not carry them, and keeps nothing from the mesh before.
    memset(&m, 0, sizeof m);
    m.Reti_o_Losa = lee_char_ln();
    if (m.Reti_o_Losa != 'R' && m.Reti_o_Losa != 'L')
        lc_rechaza(LC_RECHAZO_FICHERO, "s_malla.Reti_o_Losa == 'R' || s_malla.Reti_o_Losa == 'L' ('%c')",
                   m.Reti_o_Losa);
    m.BaseX = lee_double();
    m.BaseY = lee_double_ln();
    m.OrgX = lee_double();
    m.OrgY = lee_double_ln();
    lee_longitud_divisiones(&m.deltaX, "X");
    lee_longitud_divisiones(&m.deltaY, "Y");
    m.alfa = lee_double();
    m.beta = lee_double_ln();
    // These two values are in the file only for 'R'. Reading them for 'L' would take the next
    // header values in their place and shift all that follows.
    if (m.Reti_o_Losa == 'R') {
        m.datoRet1 = lee_double();
        m.datoRet2 = lee_double_ln();
    }
    m.Ef = 10. * lee_double_ln();
    positivo(m.Ef, "Ef");
    m.fydNeg = lee_double_ln();
    positivo(m.fydNeg, "fydNeg");
    m.fydPos = lee_double_ln();
    positivo(m.fydPos, "fydPos");
    m.fcdHorm = lee_double_ln();
    positivo(m.fcdHorm, "fcdHorm");
    m.fcOblicua = lee_double_ln();
    m.fcvPunz = lee_double();
    m.fcvCort = lee_double_ln();
    // The code decides which strengths the header must give: 6 and 7 want all three at exactly 0,
    // 1 to 5 want all three positive. The code was matched with the file's own before any mesh is
    // read, so both sides mean the same rule.
    const int32_t norma = s_op->norma;
    if (norma == 6 || norma == 7) {
        if (m.fcOblicua != 0. || m.fcvPunz != 0. || m.fcvCort != 0.)
            lc_rechaza(LC_RECHAZO_FICHERO, "fcOblicua, fcvPunz y fcvCort deben ser 0 con la norma %d (%g, %g, %g)",
                       (int)norma, m.fcOblicua, m.fcvPunz, m.fcvCort);
    } else if (norma >= 1 && norma <= 5) {
        if (!(m.fcOblicua > 0.) || !(m.fcvPunz > 0.) || !(m.fcvCort > 0.))
            lc_rechaza(LC_RECHAZO_FICHERO, "fcOblicua, fcvPunz y fcvCort deben ser > 0 con la norma %d (%g, %g, %g)",
                       (int)norma, m.fcOblicua, m.fcvPunz, m.fcvCort);
    } else {
        lc_rechaza(LC_RECHAZO_FICHERO, "Norma %d fuera de 1 a 7", (int)norma);
    }
    m.indHorm = indice("indHorm");
    m.indAceroPos = indice("indAceroPos");
    m.indAceroNeg = indice("indAceroNeg");
    m.RecubSup_Antiguo = lee_double_ln();
    // The field has to hold exactly -1. That number has an exact double form, so comparing without
    // a tolerance is sound.
    if (m.RecubSup_Antiguo != -1.)
        lc_rechaza(LC_RECHAZO_FICHERO, "s_malla.RecubSup_Antiguo == -1. (%g)", m.RecubSup_Antiguo);
    m.RecubInf_Antiguo = lee_double_ln();
    if (m.RecubInf_Antiguo != -1.)
        lc_rechaza(LC_RECHAZO_FICHERO, "s_malla.RecubInf_Antiguo == -1. (%g)", m.RecubInf_Antiguo);
    // The angles come in degrees and stay so in alfa and beta; only their sines and cosines are
    // kept from the radians.
    const double a = m.alfa / 180. * PI, b = m.beta / 180. * PI;
    m.sen_alfa = sin(a);
    m.cos_alfa = cos(a);
    m.sen_beta = sin(b);
    m.cos_beta = cos(b);
    // Det is the factor that turns deltaX times deltaY into the area of a skewed cell: 1 for axes
    // at 0 and 90 degrees, 0.5 for 0 and 30. Axes given in the opposite turning order make it
    // negative and are refused, as are axes less than about 0.57 degrees apart.
    m.Det = sin(b - a);
    if (!(m.Det >= 0.01))
        lc_rechaza(LC_RECHAZO_FICHERO, "Ejes de la malla a %g y %g grados: sen(beta - alfa) = %g, menor que 0.01",
                   m.alfa, m.beta, m.Det);
}

// ---------------------------------------------------------------- pieces of a mesh

static void lee_puntos_simples(lc_contorno_prulos_t *c, char tipo)
{
    // Serves limit contours and load contours, whose lines carry only coordinates. The side letter
    // comes from the caller and the fixity is set to 1, so the points have the same form as those
    // of a slab.
    uint16_t n = 0;
    LINEA("un n\xA3mero de puntos", "%hu", &n);
    if (n == 0) lc_rechaza(LC_RECHAZO_FICHERO, "numPuntos > 0");
    c->resize(n);
    for (uint16_t i = 0; i < n; i++) {
        lc_punto_prulos_t &q = (*c)[i];
        LINEA("un punto", "%lf,%lf", &q.x, &q.y);
        q.tipoLado = tipo;
        q.CoefEmp = 1.;
    }
}

static uint32_t lee_cuenta(const char *que, BOOL mayor_que_0)
{
    // A negative count never gets this far, since %u does not convert it. Zero is refused only for
    // callers that need at least one element.
    uint32_t n = 0;
    LINEA(que, "%u", &n);
    if (mayor_que_0 && n == 0) lc_rechaza(LC_RECHAZO_FICHERO, "Cuenta 0 donde se esperaba %s", que);
    return n;
}

// The covers of the mesh kind and the foundation flag, top plus bottom (cm).
static double recubrimientos(const tablaArm_t *t, char reti_o_losa, BOOL cimentacion)
{
    // The mesh kind is tested first, so the foundation flag has no effect on an 'R' mesh.
    const double *r = reti_o_losa == 'R' ? t->recub_reti : cimentacion ? t->recub_losas_cim : t->recub_losas;
    return r[0] + r[1];
}

// One slab block of the current mesh (slab i from 0, absolute a).
static void lee_losa(lc_prulos_t *p, uint32_t a, uint16_t i, uint16_t calculadas, uint16_t *ultimoReticular)
{
    // The caller has already sized losas for the whole mesh. This reference stays valid only while
    // nothing resizes that vector.
    lc_losa_prulos_t &l = p->losas[a];
    l.ultimo_Reticular_leido = LC_NINGUNO;
    int es = 0;
    LINEA("el indicador de losa calculada", "%d", &es);
    if (es != 0 && es != 1) lc_rechaza(LC_RECHAZO_FICHERO, "es_de_la_malla 0 o 1 (%d)", es);
    // Calculated slabs must come first. With 5 slabs of which 3 are calculated, slabs 0 to 2 need
    // the flag 1 and slabs 3 and 4 need 0; the second pass in lee_malla relies on this order.
    if ((es == 1) != (i < calculadas))
        lc_rechaza(LC_RECHAZO_FICHERO, "La losa %u de %u calculadas tiene es_de_la_malla %d", i + 1, calculadas, es);
    l.es_de_la_malla = (char)es;
    p->s_seCalculaLosa[a] = es == 1 ? 'S' : 'N';
    const malla_losas_t &m = s_malla;
    if (es == 1) {
        l.cargaSuperficial.resize(s_numHipotesisFrontEstaticas);
        for (uint16_t h = 0; h < s_numHipotesisFrontEstaticas; h++) {
            double c = 0;
            LINEA("la carga superficial de una hip\xA2tesis", "%lf", &c);
            // Only a load other than zero needs a hypothesis that accepts loads, so a written 0 is
            // allowed in every one. The hypothesis number passed on counts from 1.
            if (c != 0.) lc_comprueba_cargas_posibles(p->tipos_hip[h], (uint16_t)(h + 1));
            // Turns a load per unit of area into one per grid cell: 5 on cells of 0.25 by 0.25
            // with Det 1 becomes 0.3125.
            l.cargaSuperficial[h] = c * m.deltaX * m.deltaY * m.Det;
        }
    } else {
        p->nLosasQueNoSeCalculan++;
    }
    LINEA("el canto", "%lf", &l.canto);
    LINEA("el desnivel", "%lf", &l.desnivel);
    LINEA("el empotramiento del contorno", "%lf", &l.CoefEmpContorno);
    if (!(l.CoefEmpContorno >= 0. && l.CoefEmpContorno <= 1.))
        lc_rechaza(LC_RECHAZO_FICHERO, "CoefEmpContorno de 0 a 1 (%g)", l.CoefEmpContorno);
    l.tipo = lee_char_ln();
    if (es == 1) {
        // An 'R' mesh takes calculated slabs of type 'R' or 'A', an 'L' mesh only 'L'. Slabs that
        // are not calculated may be of any of the four types, whatever the mesh.
        if (m.Reti_o_Losa == 'R' ? (l.tipo != 'R' && l.tipo != 'A') : l.tipo != 'L')
            lc_rechaza(LC_RECHAZO_FICHERO, "Losa calculada de tipo '%c' en una malla '%c'", l.tipo, m.Reti_o_Losa);
        if (l.tipo == 'L') {
            l.modulo_balasto = lee_double_ln();
            if (l.modulo_balasto < 0.) lc_rechaza(LC_RECHAZO_FICHERO, "modulo_balasto == 0. (%g)", l.modulo_balasto);
        }
        if (s_op->tabla != NULL) {
            // A modulus above 0 picks the foundation covers. For other slabs it is still the 0 the
            // record was created with. The covers are in cm, so the depth is multiplied by 100:
            // covers of 3 and 3 against a depth of 0.20 compare 6 with 20 and pass.
            const double r = recubrimientos(s_op->tabla, m.Reti_o_Losa, l.modulo_balasto > 0. ? CIERTO : FALSO);
            if (!(r < 100. * l.canto))
                lc_rechaza_texto(LC_RECHAZO_DATOS, 56, r, 100. * l.canto);   // message 44 of the slab group
        }
    } else if (l.tipo != 'R' && l.tipo != 'A' && l.tipo != 'L' && l.tipo != 'U') {
        lc_rechaza(LC_RECHAZO_FICHERO, "Losa de tipo '%c'", l.tipo);
    }
    // Remembers the latest 'R' of this mesh for the 'A' slabs after it. A mesh holds at most 65535
    // slabs, so i stops at 65534 and cannot be mistaken for LC_NINGUNO.
    if (l.tipo == 'R') *ultimoReticular = i;
    if (es == 1 && l.tipo == 'A') {
        if (*ultimoReticular == LC_NINGUNO)
            lc_rechaza(LC_RECHAZO_FICHERO, "ultimo_Reticular_leido != (unsigned short)-1: un \xA0" "baco antes de su reticular");
        // a - i is the absolute number of the mesh's first slab. With a = 45, i = 5 and the last
        // 'R' at 2, the slab looked up is 42.
        if (p->losas[a - i + *ultimoReticular].es_de_la_malla != 1)
            lc_rechaza(LC_RECHAZO_FICHERO, "El reticular del \xA0" "baco (losa %u) no se calcula", *ultimoReticular + 1);
        l.ultimo_Reticular_leido = *ultimoReticular;
    }
    if (l.tipo == 'R' || l.tipo == 'U') l.capa_compresion = lee_double_ln();

    const uint32_t numContornos = lee_cuenta("un n\xA3mero de contornos", FALSO);
    // Only an 'R' slab may come without contours. Such a slab has no node list, and lee_malla
    // expects no load block for it.
    if (numContornos == 0 && l.tipo != 'R')
        lc_rechaza(LC_RECHAZO_FICHERO, "numContornos > 0 en una losa de tipo '%c'", l.tipo);
    // The bound keeps the contour number c + 1, passed below as 16 bits, from wrapping to 0.
    if (numContornos > 65535) lc_rechaza(LC_RECHAZO_FICHERO, "%u contornos en una losa", numContornos);
    l.contornos.resize(numContornos);
    // These totals are shared by the whole program, so they are cleared for each slab before its
    // contours are handed to the area routine.
    s_areaReal = s_momentoX = s_momentoY = 0;
    for (uint32_t c = 0; c < numContornos; c++) {
        lc_contorno_prulos_t &ct = l.contornos[c];
        uint16_t n = 0;
        LINEA("un n\xA3mero de puntos", "%hu", &n);
        if (n == 0) lc_rechaza(LC_RECHAZO_FICHERO, "numPuntos > 0");
        ct.resize(n);
        for (uint16_t k = 0; k < n; k++) {
            lc_punto_prulos_t &q = ct[k];
            LINEA("un punto de contorno", "%lf,%lf,%1s,%lf", &q.x, &q.y, &q.tipoLado, &q.CoefEmp);
            if (es == 1) {
                if (!(q.CoefEmp >= 0. && q.CoefEmp <= 1.))
                    lc_rechaza(LC_RECHAZO_FICHERO, "ppt[i].CoefEmp >= 0. && ppt[i].CoefEmp <= 1. (punto %u: %g)", k + 1,
                               q.CoefEmp);
            } else {
                // The letter and fixity in the file must still convert, but for a slab that is not
                // calculated they are replaced and their range is not checked.
                q.tipoLado = 'U';
                q.CoefEmp = 1.;
            }
            // The check uses s_malla, so the header of this mesh must already have been read. It
            // applies to slabs of both kinds.
            lc_comprueba_rango_punto(q.x, q.y, &s_malla);
        }
        if (es == 1) {
            // Both calls need the complete contour, so they wait for its last point. The fixity is
            // settled before the area is taken.
            lc_coef_empotramiento_contorno(n, ct.data(), l.CoefEmpContorno, (uint16_t)(c + 1));
            lc_area_contorno_losa(n, ct.data(), (uint16_t)(c + 1));
        }
        // The mark stands once, between the first contour and the second, so it has to be read
        // inside this loop and not after it.
        if (c == 0 && es == 1 && l.tipo == 'L') {
            char marca = lee_char_ln();
            if (marca == 'R') {
                double luz = lee_double_ln();
                if (!(luz > 0. && luz < 25.))
                    lc_rechaza(LC_RECHAZO_FICHERO, "Luz menor de una losa rectangular de %g (de 0 a 25)", luz);
                // The span is read and checked under every code, since it is in the file, but
                // codes 1, 2 and 4 do not keep it. An 'R' with 4.5 gives flag 1 and span 4.5 under
                // code 3, and 0 and 0 under code 2.
                const BOOL vale = s_op->norma != 1 && s_op->norma != 2 && s_op->norma != 4 ? CIERTO : FALSO;
                l.losa_rectangular = vale ? 1 : 0;
                l.luz_menor = vale ? luz : 0.;
            } else if (marca != 'G') {
                lc_rechaza(LC_RECHAZO_FICHERO, "Marca de losa rectangular '%c' (R o G)", marca);
            }
        }
    }
    // The copy is made for every slab; those that are not rectangular, or not calculated, store 0
    // and 0.
    p->datos_losa_rect[a].losa_rectangular = l.losa_rectangular;
    p->datos_losa_rect[a].luz_menor = l.luz_menor;
    if (es == 1 && numContornos > 0) {
        int n = 0;
        LINEA("un n\xA3mero de nudos", "%d", &n);
        // %d lets a negative count convert, so it must be stopped before the cast to size_t would
        // make it huge.
        if (n < 0) lc_rechaza(LC_RECHAZO_FICHERO, "%d nudos", n);
        l.nudos.resize((size_t)n);
        for (int k = 0; k < n; k++) {
            lc_nudo_prulos_t &nd = l.nudos[k];
            uint32_t numero = 0;
            // The blank before %c%c skips any run of blanks, so c1 is the next character that is
            // not blank. c2 is whatever follows directly, a blank included, and the line must not
            // end before it.
            LINEA("un nudo", "%lf, %lf, %lu, %lf, %lf, %c%c", &nd.x, &nd.y, &numero, &nd.xNudo, &nd.yNudo, &nd.c1,
                  &nd.c2);
            // The number is read as unsigned 32 bits but stored signed: 3000000000 converts and is
            // refused here, 2147483647 is the largest that passes.
            if (numero > INT32_MAX)
                lc_rechaza(LC_RECHAZO_FICHERO, "Nudo %u: no cabe en un entero de 32 bits con signo", numero);
            nd.nudo = (int32_t)numero;
        }
    }
}

static void lee_cargas_losa(lc_prulos_t *p, lc_losa_prulos_t &l, uint32_t *parte)
{
    const malla_losas_t &m = s_malla;
    // One entry per hypothesis is made even when it has no loads, so cargas can be indexed by
    // hypothesis number from 0.
    l.cargas.resize(s_numHipotesisFrontEstaticas);
    for (uint16_t h = 0; h < s_numHipotesisFrontEstaticas; h++) {
        lc_cargas_hip_t &c = l.cargas[h];
        uint32_t n = lee_cuenta("un n\xA3mero de cargas superficiales", FALSO);
        if (n != 0) lc_comprueba_cargas_posibles(p->tipos_hip[h], (uint16_t)(h + 1));
        for (uint32_t k = 0; k < n; k++) {
            lc_carga_sup_t s;
            LINEA("el valor de una carga superficial", "%lf", &s.valor);
            // The same cell factor as for the slab's own surface load. Line and point loads below
            // are stored as read.
            s.valor *= m.deltaX * m.deltaY * m.Det;
            uint32_t nc = lee_cuenta("un n\xA3mero de contornos de carga", CIERTO);
            if (nc > 65535) lc_rechaza(LC_RECHAZO_FICHERO, "%u contornos de una carga", nc);
            s.contornos.resize(nc);
            for (uint32_t q = 0; q < nc; q++) lee_puntos_simples(&s.contornos[q], 'L');
            c.superficiales.push_back(std::move(s));
        }
        n = lee_cuenta("un n\xA3mero de cargas lineales", FALSO);
        if (n != 0) lc_comprueba_cargas_posibles(p->tipos_hip[h], (uint16_t)(h + 1));
        for (uint32_t k = 0; k < n; k++) {
            std::vector<double> v(5);
            LINEA("una carga lineal", "%lf,%lf,%lf,%lf,%lf", &v[0], &v[1], &v[2], &v[3], &v[4]);
            c.lineales.push_back(std::move(v));
        }
        n = lee_cuenta("un n\xA3mero de cargas puntuales", FALSO);
        if (n != 0) lc_comprueba_cargas_posibles(p->tipos_hip[h], (uint16_t)(h + 1));
        for (uint32_t k = 0; k < n; k++) {
            std::vector<double> v(3);
            LINEA("una carga puntual", "%lf,%lf,%lf", &v[0], &v[1], &v[2]);
            c.puntuales.push_back(std::move(v));
        }
    }
    l.permanencia = lee_double_ln();
    // This is refused as slab data the user can correct, unlike the malformed values around it,
    // which are faults of the file.
    if (!(l.permanencia >= 0. && l.permanencia <= 1.))
        lc_rechaza(LC_RECHAZO_DATOS, "Fracci\xA2n permanente de la sobrecarga de %g (de 0 a 1)", l.permanencia);
    char linea[TAM_BUFFER];
    // Two lines are taken and dropped to keep the stream in step. They must still exist and
    // respect the length limit.
    lee_linea(linea, "una l\xA1nea que no se lee");
    lee_linea(linea, "una l\xA1nea que no se lee");
    l.parteLosa = lee_ulong_ln();
    // UINT32_MAX marks a mesh whose floor part is not known yet, so the file may not use it as a
    // value.
    if (l.parteLosa == 0 || l.parteLosa == UINT32_MAX)
        lc_rechaza(LC_RECHAZO_FICHERO, "parteLosa > 0 y menor que %u (%u)", UINT32_MAX, l.parteLosa);
    // The first slab with a load block fixes the part for the mesh and each later one must repeat
    // it.
    if (*parte != UINT32_MAX && *parte != l.parteLosa)
        lc_rechaza(LC_RECHAZO_FICHERO, "parte == parteLosa (%u y %u)", *parte, l.parteLosa);
    *parte = l.parteLosa;
}

// Where the reading stands, in the progress window: the slab group's texts
// (group 15 and mesh 16 as incidents, the limits 17 and the slabs' two
// passes 18 and 19 as temporary lines).
static void avance(int texto, int a, int b)
{
    // The window is looked up through two pointers at each call, so one opened or closed by the
    // caller during the reading is followed.
    progreso_t *prg = s_op->progreso != NULL ? *s_op->progreso : NULL;
    if (prg == NULL) return;
    const char *t = msg_texto_grupo(texto, MODULO_FUENTE, __LINE__);
    char linea[256];
    // The message text itself is the format, so texts 15 to 19 may use at most these two int
    // values, in this order. The finished line is then passed on through "%s", so a percent sign
    // in it is not read as a format again.
    snprintf(linea, sizeof linea, t, a, b);
    switch (texto) {
    case 15: prg_incidencia(prg, FALSO, FALSO, 0, "%s", linea); break;
    case 16:
        prg_mensaje(prg, "    ");
        prg_incidencia(prg, FALSO, FALSO, 0, "%s", linea);
        break;
    case 17: prg_mensaje_temporal(prg, "        %s", linea); break;
    default:
        prg_mensaje(prg, "        ");
        prg_mensaje_temporal(prg, "%s", linea);
        break;
    }
}

// One mesh block (k in its group g of numMallas, absolute m).
static void lee_malla(lc_prulos_t *p, int32_t g, uint16_t k, uint16_t m, int numMallas)
{
    lc_pon_lugar(g, k, -1);
    avance(16, k + 1, numMallas);
    lc_lee_datos_malla(s_f);
    // The record keeps a copy, while s_malla stays as the current mesh for the slab and load reads
    // that follow.
    p->mallas.push_back(s_malla);
    uint16_t numLosas = 0, calculadas = 0;
    LINEA("el n\xA3mero de losas", "%hu", &numLosas);
    if (numLosas == 0) lc_rechaza(LC_RECHAZO_FICHERO, "s_numDeLosas > 0");
    LINEA("el n\xA3mero de losas calculadas", "%hu", &calculadas);
    if (calculadas < 1 || calculadas > numLosas)
        lc_rechaza(LC_RECHAZO_FICHERO, "numdelosas_de_calculo de 1 a %u (%u)", numLosas, calculadas);
    // The sum is made in 32 bits and tested before it is narrowed: 65000 slabs so far and 600 more
    // give 65600, which would otherwise wrap to 64.
    if ((uint32_t)p->s_numLosasMalla[m] + numLosas > UINT16_MAX)
        lc_rechaza(LC_RECHAZO_FICHERO, "Las losas de la obra pasan de %u", UINT16_MAX);
    p->s_numLosasMalla.push_back((uint16_t)(p->s_numLosasMalla[m] + numLosas));
    p->numdelosas_de_calculo.push_back(calculadas);
    const uint32_t primera = p->s_numLosasMalla[m];
    // The per-slab tables grow for the whole mesh at once, before any slab is read. Growing them
    // slab by slab could move losas while a reference into it is in use.
    p->s_seCalculaLosa.resize(primera + numLosas);
    p->datos_losa_rect.resize(primera + numLosas, lc_losa_rect_t{0, 0.});
    p->losas.resize(primera + numLosas);

    avance(17, 0, 0);
    const uint32_t numLimites = lee_cuenta("el n\xA3mero de contornos l\xA1mite", CIERTO);
    if (numLimites > 65535) lc_rechaza(LC_RECHAZO_FICHERO, "%u contornos l\xA1mite", numLimites);
    std::vector<lc_contorno_prulos_t> limites(numLimites);
    for (lc_contorno_prulos_t &c : limites) lee_puntos_simples(&c, 'L');
    p->limites.push_back(std::move(limites));
    lc_pon_lugar(g, k, -1);

    // Starts again for each mesh, so an 'A' slab can never be tied to an 'R' of an earlier mesh.
    uint16_t ultimoReticular = LC_NINGUNO;
    for (uint16_t i = 0; i < numLosas; i++) {
        if (s_op->cancelado != NULL && s_op->cancelado(s_op->datosCancelado)) lc_rechaza_cancelado();
        lc_pon_lugar(g, k, i);
        if (i < calculadas) avance(18, i + 1, calculadas);
        lee_losa(p, primera + i, i, calculadas, &ultimoReticular);
    }
    uint32_t parte = UINT32_MAX;
    // The file gives all slab blocks of the mesh first and then the load blocks, hence a second
    // pass. It covers only the calculated slabs, and skips those without contours because the file
    // has no load block for them.
    for (uint16_t i = 0; i < calculadas; i++) {
        lc_losa_prulos_t &l = p->losas[primera + i];
        if (l.contornos.empty()) continue;
        if (s_op->cancelado != NULL && s_op->cancelado(s_op->datosCancelado)) lc_rechaza_cancelado();
        lc_pon_lugar(g, k, i);
        avance(19, i + 1, calculadas);
        lee_cargas_losa(p, l, &parte);
    }
    lc_pon_lugar(g, k, -1);
    // At least one calculated slab of the mesh must have contours, otherwise no load block was
    // read and the part is still unknown.
    if (parte == UINT32_MAX) lc_rechaza(LC_RECHAZO_FICHERO, "parte != ULONG_MAX: ninguna losa calculada da su parte");
    p->parte.push_back(parte);
}

// ---------------------------------------------------------------- the file

void lc_opciones_prulos(lc_opciones_prulos_t *o)
{
    // Clearing leaves the table, the cancel call and the progress window at NULL, which turns each
    // of them off. The two counts need -1 instead, because 0 is a value that would be compared.
    memset(o, 0, sizeof *o);
    o->idioma = Internacional.idioma;
    o->norma = Internacional.norma;
    o->numHipFront = -1;
    o->numVarDinam = -1;
}

void lc_lee_prulos(FILE *fichero, const char *nombre, const lc_opciones_prulos_t *opciones, lc_prulos_t *p)
{
    s_f = fichero;
    s_op = opciones;
    *p = lc_prulos_t{};
    lc_pon_fichero_rechazo(fichero, nombre);

    gen_lee_datos_obra(fichero, &p->datos, &p->tipos_hip, opciones->idioma);
    s_numHipotesisFrontEstaticas = p->datos.numHipotesisFrontEstaticas;
    // The mesh header is checked by the code in the options, so a file made under another code has
    // to be stopped before the first mesh.
    if ((int32_t)p->datos.norma != opciones->norma)
        lc_rechaza(LC_RECHAZO_FICHERO, "La norma de PRULOS.TMP (%u) no es la de la configuraci\xA2n (%d)", p->datos.norma,
                   (int)opciones->norma);
    if (opciones->numHipFront >= 0 && opciones->numHipFront != p->datos.numHipotesisFrontEstaticas)
        lc_rechaza(LC_RECHAZO_FICHERO, "PRULOS.TMP tiene %u hip\xA2tesis y PARAMETR.PRV %d",
                   p->datos.numHipotesisFrontEstaticas, (int)opciones->numHipFront);
    // Only the presence of modes is compared, not their number: 3 against 6 agrees, 0 against 6
    // does not.
    if (opciones->numVarDinam >= 0 && (opciones->numVarDinam > 0) != (p->datos.numModos > 0))
        lc_rechaza(LC_RECHAZO_FICHERO, "PRULOS.TMP tiene %u modos y PARAMETR.PRV NumVarDinam %d", p->datos.numModos,
                   (int)opciones->numVarDinam);

    p->s_numDeGrupos = lee_ushort_ln();
    if (p->s_numDeGrupos == 0) lc_rechaza(LC_RECHAZO_FICHERO, "s_numDeGrupos > 0");
    p->nTotalLosas = lee_ushort_ln();
    if (p->nTotalLosas == 0) lc_rechaza(LC_RECHAZO_FICHERO, "valorshort > 0: no hay losas calculadas");
    // Each cumulative table starts with a 0, so entry n is where item n begins and entry n + 1
    // where it ends. Groups with 2, 0 and 3 meshes give 0, 2, 2, 5.
    p->s_numPlantasGrupo.assign(1, 0);
    p->s_numMallasGrupo.assign(1, 0);
    p->s_numLosasMalla.assign(1, 0);
    p->grupos.resize(p->s_numDeGrupos);
    p->s_nudosPorPlantaGrupo.resize(p->s_numDeGrupos);

    for (uint16_t g = 0; g < p->s_numDeGrupos; g++) {
        lc_pon_lugar(g, -1, -1);
        avance(15, g, p->s_numDeGrupos - 1);
        const int nplantas = lee_int_ln();
        if (nplantas <= 0) lc_rechaza(LC_RECHAZO_FICHERO, "nplantas > 0 (%d)", nplantas);
        if ((long)p->s_numPlantasGrupo[g] + nplantas > UINT16_MAX)
            lc_rechaza(LC_RECHAZO_FICHERO, "Las plantas de la obra pasan de %u", UINT16_MAX);
        p->s_numPlantasGrupo.push_back((uint16_t)(p->s_numPlantasGrupo[g] + nplantas));
        std::vector<double> &cotas = p->grupos[g].cotaDePlanta;
        for (int pl = 0; pl < nplantas; pl++) {
            const double c = lee_double_ln();
            // Levels must rise strictly, so two equal ones are refused. The test on pl keeps
            // back() from being called on an empty list.
            if (pl > 0 && !(c > cotas.back()))
                lc_rechaza(LC_RECHAZO_FICHERO, "cotaDePlanta[pl] > cotaDePlanta[pl-1] (%g tras %g)", c, cotas.back());
            cotas.push_back(c);
        }
        p->s_nudosPorPlantaGrupo[g] = lee_ulong_ln();
        const int numMallas = lee_int_ln();
        // A group without meshes is allowed; it adds nothing to the cumulative table and the next
        // group starts at the same mesh number.
        if (numMallas < 0) lc_rechaza(LC_RECHAZO_FICHERO, "numMallasEnGrupo >= 0 (%d)", numMallas);
        if ((long)p->s_numMallasGrupo[g] + numMallas > UINT16_MAX)
            lc_rechaza(LC_RECHAZO_FICHERO, "%d mallas: las de la obra pasan de %u", numMallas, UINT16_MAX);
        p->s_numMallasGrupo.push_back((uint16_t)(p->s_numMallasGrupo[g] + numMallas));
        for (int k = 0; k < numMallas; k++) lee_malla(p, g, (uint16_t)k, (uint16_t)(p->s_numMallasGrupo[g] + k), numMallas);
    }
    lc_pon_lugar(-1, -1, -1);
    const uint32_t total = p->s_numLosasMalla.back();
    // The count announced at the top of the file must agree with the slabs actually read: 12 slabs
    // in all need, for example, 9 announced and 3 found not calculated.
    if (total != (uint32_t)p->nTotalLosas + p->nLosasQueNoSeCalculan)
        lc_rechaza(LC_RECHAZO_FICHERO,
                   "s_numLosasMalla[s_numMallasGrupo[s_numDeGrupos]] == nTotalLosas + nLosasQueNoSeCalculan "
                   "(%u, %u + %u)",
                   total, p->nTotalLosas, p->nLosasQueNoSeCalculan);
    char linea[TAM_BUFFER];
    lee_linea(linea, "\"FIN\"");
    // The comparison is exact once the line end is off, so a blank after the word is refused.
    if (strcmp(linea, "FIN") != 0) lc_rechaza(LC_RECHAZO_FICHERO, "Se esperaba \"FIN\" y hay \"%s\"", linea);
    lc_pon_fichero_rechazo(NULL, NULL);
    s_f = NULL;
    s_op = NULL;
}

// ---------------------------------------------------------------- the mesh record

static uint8_t *pon_double(uint8_t *b, double v)
{
    // The bits are copied into an integer and sent out lowest byte first by shifts, so the order
    // does not depend on the machine. 1.0 gives six bytes of 00, then F0 and 3F.
    uint64_t u;
    memcpy(&u, &v, 8);
    for (int i = 0; i < 8; i++) b[i] = (uint8_t)(u >> (8 * i));
    return b + 8;
}

static uint8_t *pon_ushort(uint8_t *b, uint16_t v)
{
    // Low byte first as well: 300 gives 2C and then 01.
    b[0] = (uint8_t)v;
    b[1] = (uint8_t)(v >> 8);
    return b + 2;
}

void lc_malla_a_bytes(const malla_losas_t *m, uint8_t bytes[LC_MALLA_BYTES])
{
    // The fields are written one by one because the struct in memory has padding that the record
    // lacks. The order of the lists is the layout: 2 bytes, 15 doubles to 122, 3 indices to 128
    // and 9 doubles to 200, so a change here must keep LC_MALLA_BYTES true.
    uint8_t *b = bytes;
    *b++ = (uint8_t)m->Reti_o_Losa;
    *b++ = 0;
    for (double v : {m->BaseX, m->BaseY, m->deltaX, m->deltaY, m->alfa, m->beta, m->datoRet1, m->datoRet2, m->Ef,
                     m->fydNeg, m->fydPos, m->fcdHorm, m->fcOblicua, m->fcvPunz, m->fcvCort})
        b = pon_double(b, v);
    b = pon_ushort(b, m->indHorm);
    b = pon_ushort(b, m->indAceroPos);
    b = pon_ushort(b, m->indAceroNeg);
    for (double v : {m->RecubSup_Antiguo, m->RecubInf_Antiguo, m->OrgX, m->OrgY, m->cos_alfa, m->cos_beta, m->sen_alfa,
                     m->sen_beta, m->Det})
        b = pon_double(b, v);
}

void lc_malla_a_planta(const malla_losas_t *m, double x, double y, double *px, double *py)
{
    // The origin is counted in cells and is added before scaling. With OrgX 2, deltaX 0.25 and x =
    // 6, u is 2; with v = 1 and axes at 0 and 90 degrees the point lies 2 along X and 1 along Y
    // from the base.
    const double u = (x + m->OrgX) * m->deltaX, v = (y + m->OrgY) * m->deltaY;
    *px = m->BaseX + u * m->cos_alfa + v * m->cos_beta;
    *py = m->BaseY + u * m->sen_alfa + v * m->sen_beta;
}
