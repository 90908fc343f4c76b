// dgesfpil.cpp - the column forces dialog's settings (dgesfpil.h).
#define MODULO_FUENTE "dgesfpil (ENTPIL2)"
#include "dgesfpil.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "dlginfo.h"
#include "obramsg.h"
#include "veassert.h"
#include "velkfile.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkstr.h"

namespace {

BOOL m_visible[DGESFPIL_COMPONENTES] = {FALSO, FALSO, FALSO, FALSO, FALSO, FALSO};
uint8_t m_color[DGESFPIL_COMPONENTES] = {1, 2, 3, 4, 5, 6};
double m_escala[DGESFPIL_COMPONENTES] = {1, 1, 1, 1, 1, 1};

void por_defecto(int k)
{
    m_visible[k] = FALSO;
    m_color[k] = (uint8_t)(k + 1);
    m_escala[k] = 1.0;
}

// Blanks, tabs, commas and ';' comments (to the end of the line).
void salta(const char *&p)
{
    for (;;) {
        while (*p == ' ' || *p == '\t' || *p == ',') p++;
        if (*p != ';') return;
        while (*p != '\0') p++;
    }
}

bool entero(const char *&p, long *v)
{
    salta(p);
    char *fin = NULL;
    errno = 0;
    const long n = strtol(p, &fin, 10);
    if (fin == p || errno != 0) return false;
    p = fin;
    *v = n;
    return true;
}

// One line: CIERTO with the values when all three read and lie in range.
bool lee_linea(const std::string &linea, BOOL *visible, uint8_t *color, double *escala)
{
    const char *p = linea.c_str();
    long v = 0, c = 0;
    if (!entero(p, &v) || !entero(p, &c)) return false;
    salta(p);
    char *fin = NULL;
    errno = 0;
    const double e = strtod(p, &fin);
    if (fin == p || errno != 0 || !std::isfinite(e)) return false;
    if ((v != 0 && v != 1) || c < 0 || c > 16 || e < 0.001 || e > 1000.0) return false;
    *visible = v != 0 ? CIERTO : FALSO;
    *color = (uint8_t)c;
    *escala = e;
    return true;
}

}  // namespace

void dgesfpil_lee_opciones(void)
{
    for (int k = 0; k < DGESFPIL_COMPONENTES; k++) por_defecto(k);
    FILE *f = lc_fopen_si_existe(DGESFPIL_FICHERO, "rb");
    if (f == NULL) return;
    std::string texto;
    char buf[512];
    size_t n = 0;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0 && texto.size() < 65536) texto.append(buf, n);
    lc_fclose(f);
    std::vector<std::string> lineas;
    size_t desde = 0;
    while (desde <= texto.size() && lineas.size() < DGESFPIL_COMPONENTES) {
        size_t hasta = texto.find('\n', desde);
        if (hasta == std::string::npos) hasta = texto.size();
        std::string l = texto.substr(desde, hasta - desde);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lineas.push_back(l);
        if (hasta == texto.size()) break;
        desde = hasta + 1;
    }
    bool danyado = false;
    for (int k = 0; k < DGESFPIL_COMPONENTES; k++) {
        BOOL v = FALSO;
        uint8_t c = 0;
        double e = 1.0;
        if ((size_t)k < lineas.size() && lee_linea(lineas[(size_t)k], &v, &c, &e)) {
            m_visible[k] = v;
            m_color[k] = c;
            m_escala[k] = e;
        } else {
            danyado = true;
        }
    }
    if (danyado) {
        char t[512];
        snprintf(t, sizeof t, msg_texto(OBRAMSG_BASE, 1887), DGESFPIL_FICHERO);
        di_DlogInfo("%s", t);
    }
}

void dgesfpil_graba_opciones(void)
{
    std::string texto;
    for (int k = 0; k < DGESFPIL_COMPONENTES; k++) {
        char l[96];
        snprintf(l, sizeof l, "%hd,%hd,%lf\n", (short)(m_visible[k] ? 1 : 0), (short)m_color[k], m_escala[k]);
        texto += l;
    }
    char *temporal = NULL;
    FILE *f = fich_abre_temporal(DGESFPIL_FICHERO, "wb", &temporal);
    if (f != NULL) {
        fwrite(texto.data(), 1, texto.size(), f);
        fich_cierra_sustituyendo(f, temporal, DGESFPIL_FICHERO);
    }
    if (temporal != NULL) cad_libera(temporal);
}

void dgesfpil_opcion(int k, BOOL *visible, uint8_t *color, double *escala)
{
    ASERTO(k >= 0 && k < DGESFPIL_COMPONENTES);
    if (k < 0 || k >= DGESFPIL_COMPONENTES) return;
    if (visible != NULL) *visible = m_visible[k];
    if (color != NULL) *color = m_color[k];
    if (escala != NULL) *escala = m_escala[k];
}

void dgesfpil_pon_opcion(int k, BOOL visible, uint8_t color, double escala)
{
    ASERTO(k >= 0 && k < DGESFPIL_COMPONENTES);
    if (k < 0 || k >= DGESFPIL_COMPONENTES) return;
    m_visible[k] = visible;
    m_color[k] = color;
    m_escala[k] = escala;
}

int dgesfpil_num_visibles(void)
{
    int n = 0;
    for (int k = 0; k < DGESFPIL_COMPONENTES; k++) n += m_visible[k] ? 1 : 0;
    return n;
}
