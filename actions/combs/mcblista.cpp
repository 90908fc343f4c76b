// mcblista.cpp - the listing of the combination group editor (see
// mcblista.h).
#define MODULO_FUENTE "mcblista (COMBS)"
#include "mcblista.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "defmath.h"
#include "impresio.h"
#include "mcaedit.h"
#include "veassert.h"
#include "velkmsg.h"
#include "vimpr.h"

// Last column a piece may reach before pieza() breaks the line, which leaves five of the 130
// columns mcbl_Imprime asks for.
#define ANCHO 125

// Position matters, not the number: names of the hypothesis types from 0, the label before the
// uses at 5, uses 1..7 at 7..13, use 8 at 14, the word between two differing coefficients at 15,
// the label of the code lines at 16.
static const uint16_t s_textos[17] = {773, 774, 775, 776, 777, 778, 779, 780, 781,
                                      782, 783, 784, 785, 786, 789, 787, 788};

namespace {

// State of one listing run. sigue goes false at the first refusal of the callback and never comes
// back, so the loops test it to stop early. columna counts what is already on the current line and
// must be set by the caller before the first pieza().
struct Listado {
    mcb_editor_t *mc;
    bool sigue = true;
    int columna = 0;
    const char *texto(int i) const
    {
        // A text the catalogue lacks becomes "", so callers can format the result without a check.
        const char *t = msg_texto(MSG_CATALOGO_ENTORNO, s_textos[i]);
        return t != NULL ? t : "";
    }
    const char *uso(int u) const { return texto(u == 8 ? 14 : 6 + u); }
    bool imprime(const std::string &t)
    {
        if (sigue && mc->imprime(mc->dlg, 1, t.c_str()) == 0) sigue = false;
        return sigue;
    }
    // A piece that would pass the width goes on a new line after indent
    // blanks.
    void pieza(const std::string &t, int indent, int ancho)
    {
        // Exactly ANCHO still fits: at column 118 a piece of 7 stays, one of 8 goes to a new line
        // and leaves columna at indent + 8. ancho may be more than the length of t, to reserve
        // room for a separator printed apart.
        columna += ancho;
        if (columna > ANCHO) {
            imprime("\n");
            columna = indent + ancho;
            imprime(std::string((size_t)indent, ' '));
        }
        imprime(t);
    }
};

}  // namespace

static std::string formato(const char *f, ...) __attribute__((format(printf, 1, 2)));
static std::string formato(const char *f, ...)
{
    char b[512];
    va_list ap;
    va_start(ap, f);
    // Text past 511 characters is cut here.
    vsnprintf(b, sizeof b, f, ap);
    va_end(ap);
    return b;
}

// Writes one combination as a sum of terms. h runs over the hypotheses of all types in key order,
// while n restarts with each type; h selects the pair of coefficients.
static void terminos(Listado &l, const fichGrups *f, int32_t g, int32_t c, int indent)
{
    const signed char *k = f->clave;
    mca_comb_t *comb = mca_CreaComb(mca_NumHipotesis(k));
    mca_LeeComb(f, g, c, comb);
    bool primero = true;
    int32_t h = 0;
    for (int t = 0; t < MCA_TAMTIPOSHP && l.sigue; t++) {
        for (int n = 0; n < k[t] && l.sigue; n++, h++) {
            // Coefficients are stored in thousandths, two for each hypothesis: 1350 gives 1.35.
            double x = comb->coefs[2 * h] * 0.001, y = comb->coefs[2 * h + 1] * 0.001;
            bool numerado = k[t] > 1;
            int saltar = 0;
            // When all hypotheses of a type carry the same pair, a single term without number
            // stands for them: three at 1500 give one "1.5 x" term, not three numbered ones.
            if (n == 0 && k[t] > 1) {
                bool iguales = true;
                for (int m = 1; m < k[t]; m++)
                    iguales = iguales && SON_IGUALES(comb->coefs[2 * (h + m)] * 0.001, x) &&
                              SON_IGUALES(comb->coefs[2 * (h + m) + 1] * 0.001, y);
                if (iguales) {
                    numerado = false;
                    saltar = k[t] - 1;
                }
            }
            const char *nombre = t < MCA_NTIPOSHP ? l.texto(t) : "";
            const std::string num = numerado ? formato("%d", n + 1) : "";
            std::string prefijo;
            const bool difieren = !SON_IGUALES(std::fabs(x), std::fabs(y));
            // Sign cases: two magnitudes print as a pair in brackets with their own signs; 0.9 and
            // -0.9 share one term under "+-"; two equal negatives take "-", and the value is then
            // printed without its sign. The first term drops the leading "+".
            if (difieren) prefijo = primero ? "" : "+ ";
            else if ((x < 0) != (y < 0) && !(x == 0 && y == 0)) prefijo = primero ? "+-" : "+- ";
            else if (x < 0) prefijo = primero ? "-" : "- ";
            else prefijo = primero ? "" : "+ ";
            std::string termino;
            if (difieren)
                termino = formato(" %s(%g %s %g) x %s%s", prefijo.c_str(), x, l.texto(15), y, nombre, num.c_str());
            else if (x == 0.)
                termino.clear();
            else if (SON_IGUALES(std::fabs(x), 1.))
                termino = formato(" %s%s%s", prefijo.c_str(), nombre, num.c_str());
            else
                termino = formato(" %s%g x %s%s", prefijo.c_str(), std::fabs(x), nombre, num.c_str());
            // A term with both coefficients at zero is left out and does not clear primero, so the
            // next one printed still counts as the first.
            if (!termino.empty()) {
                l.pieza(termino, indent, (int)termino.size());
                primero = false;
            }
            // The loop adds the remaining step itself. h has to jump with n, or the next type
            // would read the coefficients of this one.
            n += saltar;
            h += saltar;
        }
    }
    mca_LiberaComb(comb);
}

// Lists one set: its key as counts and type names, then each group that passes the filters, with
// its uses and combinations.
static void lista_conjunto(Listado &l, fichGrups *f)
{
    mcb_editor_t *mc = l.mc;
    std::string linea;
    bool primero = true;
    for (int t = 0; t < MCA_NTIPOSHP; t++) {
        if (f->clave[t] == 0) continue;
        linea += formato(primero ? "%d %s" : ", %d %s", f->clave[t], l.texto(t));
        primero = false;
    }
    if (!l.imprime(linea + "\n")) return;
    for (int32_t g = 0; g < f->numGrupos && l.sigue; g++) {
        // With a group open at level 2, only that group of the open set is listed.
        if (mc->fich == f && mc->nivel == 2 && g != mc->grupoActual) continue;
        // Groups that serve no use under the codes shown are left out.
        if (!mca_GrupoConUso(f, g, mc->normaHorm, mc->normaAcLam, mc->normaAcCon)) continue;
        char nombre[MCA_TAM_NOMBRE_GRUPO];
        mca_NombreGrupo(f, g, nombre);
        const std::string cab = formato("    %s: ", nombre);
        const int indent = (int)cab.size();
        l.imprime(cab);
        const std::string etiqueta = formato("%s ", l.texto(5));
        l.imprime(etiqueta);
        l.columna = indent + (int)etiqueta.size();
        bool primerUso = true;
        for (int32_t i = 0; i < mc->nUsos && l.sigue; i++) {
            int32_t marcado = 0;
            mca_UsoMarcado(f, g, mc->normaHorm, mc->normaAcLam, mc->normaAcCon, mc->usos[i], &marcado);
            if (!marcado) continue;
            if (!primerUso) l.imprime(", ");
            primerUso = false;
            const std::string u = l.uso(mc->usos[i]);
            // The extra 2 covers the ", " that may follow, which is printed outside pieza() and so
            // ends the old line when the next use wraps.
            l.pieza(u, indent, (int)u.size() + 2);
        }
        l.imprime("\n");
        for (int32_t c = 0; c < f->grupos[g].numCombs && l.sigue; c++) {
            char n[MCA_TAM_NOMBRE_COMB];
            mca_NombreComb(f, g, c, n);
            const std::string cc = formato("        %s =", n);
            l.imprime(cc);
            l.columna = (int)cc.size();
            terminos(l, f, g, c, (int)cc.size());
            l.imprime("\n");
        }
    }
}

// Drives the callback through start, text and end. The end call is made even when the start or a
// text was refused, so the callback can release what it opened.
void mcbl_Listado(mcb_editor_t *mc, const char *fichero)
{
    if (mc == NULL || mc->imprime == NULL) return;
    Listado l;
    l.mc = mc;
    if (mc->imprime(mc->dlg, 0, fichero) == 0) l.sigue = false;
    struct {
        BOOL visto;
        const char *const *nombres;
        int32_t indice;
    } codigos[3] = {{mc->conHorm, mc->txtNormasH, mc->normaHorm},
                    {mc->conAcLam, mc->txtNormasAcLam, mc->normaAcLam},
                    {mc->conAcCon, mc->txtNormasAcCon, mc->normaAcCon}};
    for (const auto &c : codigos)
        if (c.visto && l.sigue) l.imprime(formato("%s: %s\n", l.texto(16), c.nombres[c.indice]));
    // Levels 1 and 2 list the set already open; otherwise each listed set is read from its file in
    // turn, and one that cannot be read is skipped.
    if (mc->nivel >= 1) {
        if (l.sigue && mc->fich != NULL) lista_conjunto(l, mc->fich);
    } else {
        for (int32_t i = 0; i < mc->nNumHipots && l.sigue; i++) {
            fichGrups *f = mca_Crea();
            if (mca_LeeFichero(f, mc->claves[i]) != NULL) lista_conjunto(l, f);
            mca_Libera(f);
        }
    }
    mc->imprime(mc->dlg, 2, NULL);
}

/* ---------------------------------------------------------------- the module's printer */

static vimpr_salida_t *s_salida = NULL;
// True when the next text begins a line; ima_aimprimir is then called once before it, however many
// pieces the line has.
static BOOL s_pendiente = FALSO;

// The output lives in s_salida between calls, so one listing must end before another starts.
int mcbl_Imprime(qdlog, int tipo, const char *texto)
{
    if (tipo == 0) {
        vimpr_datos_t datos;
        vimpr_datos_defecto(&datos);
        s_salida = vimpr_abre_salida(texto, &datos);
        // the listing's 130 columns: compressed type on a narrower page
        if (s_salida == NULL || !im_ComienzaImpresion(s_salida, &datos, NULL) ||
            im_ColumnasMinimas(s_salida, 130) == 0)
            return 0;
        s_pendiente = CIERTO;
        return 1;
    }
    if (tipo == 1) {
        if (s_salida == NULL) return 0;
        BOOL bien = CIERTO;
        if (s_pendiente) bien = ima_aimprimir(s_salida, 1, 1, NULL, NULL, NULL, 0);
        s_pendiente = FALSO;
        bien = bien && im_Imprime("listaCombs", s_salida, "%s", texto != NULL ? texto : "");
        // A text holding a newline closes the line. The next line is only marked as pending, so
        // nothing is prepared after the last one.
        if (bien && texto != NULL && strchr(texto, '\n') != NULL) {
            bien = im_Imprime("listaCombs", s_salida, "%s", "\r");
            s_pendiente = CIERTO;
        }
        return bien ? 1 : 0;
    }
    // Also reached after a failed start, where s_salida may be NULL.
    if (s_salida != NULL) {
        im_FinImpresion(s_salida);
        vimpr_cierra_salida(s_salida);
    }
    s_salida = NULL;
    return 1;
}
