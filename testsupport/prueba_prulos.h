// prueba_prulos.h - a reader of the slab hand-over PRULOS.TMP for tests,
// written from the file's grammar alone (not from its writer): it reads the
// text strictly forward as the slab program does, with its two ways of
// reading, and makes the checks the slab program makes on the counts, the
// kinds and the ranges.  No program links it.
//
//   value read (V): skips blanks, tabs, commas, line ends and ';' comments,
//     then reads one value; "ln" then drops the rest of its line;
//   line read (L): takes the whole next line (127 characters at most, a
//     longer one split) and scans it from its start.
//
// prueba_lee_prulos fills a prl_fichero_t and answers "" or the first
// fault found (with the line it was found on).
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// One corner of a contour. tipoLado and CoefEmp carry data only in contours read with conLado; in
// the others both stay 0.
struct prl_punto_t {
    double x = 0, y = 0;
    char tipoLado = 0;
    double CoefEmp = 0;
};
typedef std::vector<prl_punto_t> prl_contorno_t;

// One node line of a calculated slab, with its two final letters kept as they were read.
struct prl_nudo_t {
    double x = 0, y = 0;
    unsigned long nudo = 0;
    double xNudo = 0, yNudo = 0;
    char c1 = 0, c2 = 0;
    // Folds the two letters into one code by testing each against 'N' alone: N,N gives 'N',
    // N,other gives 'G', other,N gives 'Z' and anything else 'A'. The reader does not check the
    // letters, so an unexpected one counts as not 'N'.
    char coaccion() const { return c1 == 'N' ? (c2 == 'N' ? 'N' : 'G') : (c2 == 'N' ? 'Z' : 'A'); }
};

struct prl_carga_sup_t {
    double valor = 0;
    std::vector<prl_contorno_t> contornos;
};
struct prl_hip_cargas_t {
    std::vector<prl_carga_sup_t> superficiales;
    std::vector<std::vector<double>> lineales;    // valor, x1, y1, x2, y2
    std::vector<std::vector<double>> puntuales;   // valor, x, y
};

// A slab of a mesh. How much of it is filled depends on its position and tipo: cargaSuperficial,
// nudos, cargas, permanencia and parteLosa belong to calculated slabs, and a member the grammar
// skips keeps its default.
struct prl_losa_t {
    int es_de_la_malla = 0;
    std::vector<double> cargaSuperficial;   // one a hypothesis
    double canto = 0, desnivel = 0, CoefEmpContorno = 0;
    char tipo = 0;
    double modulo_balasto = 0, capa_compresion = 0;
    char rectangular = 0;
    // Read only when rectangular is 'R'; 0 otherwise.
    double luz_menor = 0;
    std::vector<prl_contorno_t> contornos;
    std::vector<prl_nudo_t> nudos;
    std::vector<prl_hip_cargas_t> cargas;   // one a hypothesis, calculated slabs with contours
    double permanencia = 0;
    unsigned long parteLosa = 0;
};

// A mesh with its slabs. The first numdelosas_de_calculo entries of losas are the calculated ones,
// in file order.
struct prl_malla_t {
    char Reti_o_Losa = 0;
    double BaseX = 0, BaseY = 0, OrgX = 0, OrgY = 0, lenX = 0, lenY = 0, alfa = 0, beta = 0;
    unsigned divX = 0, divY = 0;
    double datoRet1 = 0, datoRet2 = 0, Ef = 0, fydNeg = 0, fydPos = 0, fcdHorm = 0, fcOblicua = 0, fcvPunz = 0,
           fcvCort = 0;
    unsigned indHorm = 0, indAceroPos = 0, indAceroNeg = 0;
    unsigned numdelosas_de_calculo = 0;
    std::vector<prl_contorno_t> limites;
    std::vector<prl_losa_t> losas;
    // Needs divX above 0, which malla() enforces before it accepts a mesh; a default-built mesh
    // would divide by zero. The same goes for deltaY and divY.
    double deltaX() const { return lenX / divX; }
    double deltaY() const { return lenY / divY; }
    // grid to plan
    void a_planta(double x, double y, double *px, double *py) const
    {
        // Shifts the grid position by the origin and scales it to lengths: with lenX 10, divX 20
        // and OrgX 1, x = 3 gives u = 4 * 0.5 = 2.
        const double u = (x + OrgX) * deltaX(), v = (y + OrgY) * deltaY();
        // Angles are stored in degrees. Each grid axis has its own, both measured from plan x, so
        // the axes need not be square to each other.
        const double a = alfa * M_PI / 180, b = beta * M_PI / 180;
        *px = BaseX + u * std::cos(a) + v * std::cos(b);
        *py = BaseY + u * std::sin(a) + v * std::sin(b);
    }
};

struct prl_grupo_t {
    std::vector<double> cotas;
    unsigned long nudosPorPlanta = 0;
    std::vector<prl_malla_t> mallas;
};

struct prl_fichero_t {
    std::string primera;
    unsigned idioma = 0, F = 0, numModos = 0, S = 0, D = 0, HD = 0;
    std::vector<int> tipoh;
    std::vector<double> coefmas, coefmenos;
    unsigned cabecera1 = 0, norma = 0, cabecera2 = 0;
    unsigned nTotalLosas = 0;
    std::vector<prl_grupo_t> grupos;
};

namespace prueba_prulos_detalle {

// The cursor p moves over the text t and never goes back. The readers answer false on a fault and
// leave its text in fallo, so callers chain them with || and stop at the first false.
struct lector_t {
    std::string t;
    size_t p = 0;
    std::string fallo;
    // Recounts the line breaks from the start of the text, a cost paid once, since falla asks for
    // the line only when it records the first fault.
    unsigned linea() const
    {
        unsigned n = 1;
        for (size_t i = 0; i < p && i < t.size(); i++) n += t[i] == '\n';
        return n;
    }
    // Keeps the first fault and ignores later ones, so the message names the cause and not a
    // consequence. It returns false so that a check can end with "return r.falla(...)".
    bool falla(const std::string &que)
    {
        if (fallo.empty()) fallo = que + " (linea " + std::to_string(linea()) + ")";
        return false;
    }
    // Reaching the end of the text is no fault here; the callers test for it. The byte 0x1A counts
    // as a blank, so one at the end of the text is not taken for a value.
    void salta()
    {
        while (p < t.size()) {
            const char c = t[p];
            if (c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\n' || c == 0x1A) p++;
            else if (c == ';') {
                while (p < t.size() && t[p] != '\n') p++;
            } else
                break;
        }
    }
    // Leaves the cursor at the start of the next line, or at the end of the text when the last
    // line has no break.
    void fin_linea()
    {
        while (p < t.size() && t[p] != '\n') p++;
        if (p < t.size()) p++;
    }
    // Takes the characters up to the next separator, which stays unread: from "12,5;x" it gives
    // "12", the next call skips the comma and gives "5", and the comment is skipped after that.
    // The token is never empty, because salta stops only at a character that begins one.
    bool token(std::string *s)
    {
        salta();
        if (p >= t.size()) return falla("fin del fichero");
        size_t q = p;
        while (q < t.size() && t[q] != ' ' && t[q] != '\t' && t[q] != ',' && t[q] != '\r' && t[q] != '\n' && t[q] != ';')
            q++;
        *s = t.substr(p, q - p);
        p = q;
        return true;
    }
    // Converts the number at the front of the token and ignores what follows it, so "3x" reads as
    // 3; a token that does not begin with a number is a fault.
    bool v_double(double *v, bool ln)
    {
        std::string s;
        if (!token(&s)) return false;
        char *e = NULL;
        *v = std::strtod(s.c_str(), &e);
        if (e == s.c_str()) return falla("numero ilegible '" + s + "'");
        if (ln) fin_linea();
        return true;
    }
    bool v_u(unsigned long *v, unsigned long max, bool ln)
    {
        std::string s;
        if (!token(&s)) return false;
        char *e = NULL;
        // Parsed as signed and wider than the targets so that "-1" is seen as negative and
        // refused; an unsigned parse would wrap it to a large value.
        const long long x = std::strtoll(s.c_str(), &e, 10);
        if (e == s.c_str() || x < 0 || (unsigned long long)x > max) return falla("entero ilegible '" + s + "'");
        *v = (unsigned long)x;
        if (ln) fin_linea();
        return true;
    }
    // Takes a single character and not a token, so with ln false the rest of the word would be
    // left for the next read.
    bool v_char(char *c, bool ln)
    {
        salta();
        if (p >= t.size()) return falla("fin del fichero");
        *c = t[p++];
        if (ln) fin_linea();
        return true;
    }
    // Starts exactly at the cursor and skips nothing, so a blank line is returned as an empty
    // string. The value read before it must therefore have used ln; otherwise this returns the
    // remainder of that value's line.
    bool l_linea(std::string *s)
    {
        if (p >= t.size()) return falla("fin del fichero");
        size_t q = p;
        while (q < t.size() && t[q] != '\n' && q - p < 127) q++;
        *s = t.substr(p, q - p);
        if (!s->empty() && s->back() == '\r') s->pop_back();
        // A break right after the 127th character is consumed with its line. A longer line leaves
        // the cursor inside it: 200 characters come back as 127 and then 73 on the next call.
        p = q < t.size() && t[q] == '\n' ? q + 1 : q;
        return true;
    }
    // a line read with a count format ("%hu", "%u", "%d")
    bool l_cuenta(unsigned long *v, unsigned long max)
    {
        std::string s;
        if (!l_linea(&s)) return false;
        long long x;
        // An empty line converts nothing and is a fault, unlike in the value reads, which would
        // pass over it. Text after the number is ignored.
        if (std::sscanf(s.c_str(), "%lld", &x) != 1 || x < 0 || (unsigned long long)x > max)
            return falla("cuenta ilegible '" + s + "'");
        *v = (unsigned long)x;
        return true;
    }
    bool l_double(double *v)
    {
        std::string s;
        if (!l_linea(&s)) return false;
        if (std::sscanf(s.c_str(), "%lf", v) != 1) return falla("valor ilegible '" + s + "'");
        return true;
    }
    bool l_punto(prl_punto_t *q, bool conLado)
    {
        std::string s;
        if (!l_linea(&s)) return false;
        // Room for the one character of %1s and its terminator. Without conLado it stays zero,
        // which clears tipoLado below.
        char k[2] = {0, 0};
        const int n = conLado ? std::sscanf(s.c_str(), "%lf,%lf,%1s,%lf", &q->x, &q->y, k, &q->CoefEmp)
                              : std::sscanf(s.c_str(), "%lf,%lf", &q->x, &q->y);
        // All the fields must convert: with conLado "0,4,L,0.5" gives 4, while "0,4" gives 2 and
        // is refused. Without conLado, anything after the second number is ignored.
        if (n != (conLado ? 4 : 2)) return falla("punto ilegible '" + s + "'");
        q->tipoLado = k[0];
        return true;
    }
    // Reads a count line and then that many point lines. Zero is refused, so a contour that was
    // read has at least one point.
    bool contorno(prl_contorno_t *c, bool conLado)
    {
        unsigned long n;
        if (!l_cuenta(&n, 0xFFFF)) return false;
        if (n == 0) return falla("contorno sin puntos");
        c->resize(n);
        for (auto &q : *c)
            if (!l_punto(&q, conLado)) return false;
        return true;
    }
};

// Reads the general data: the first line, six counts, one line for each hypothesis and three
// closing values. The later functions rely on F being above 0, on tipoh having F entries and on
// norma.
inline bool general(lector_t &r, prl_fichero_t *f)
{
    std::string s;
    if (!r.l_linea(&s)) return false;
    if (s.size() > 8) return r.falla("primera linea de mas de 8 caracteres");
    f->primera = s;
    unsigned long v[6];
    for (int i = 0; i < 6; i++)
        if (!r.v_u(&v[i], 0xFFFF, true)) return false;
    f->idioma = v[0], f->F = v[1], f->numModos = v[2], f->S = v[3], f->D = v[4], f->HD = v[5];
    if (f->F == 0) return r.falla("sin hipotesis");
    // Adds up the hypotheses after expansion, to be compared with S. Types 1, 3 (1 and 1) and 3 (1
    // and 0) give 1 + 2 + 1, so S must be 4.
    unsigned reales = 0;
    for (unsigned i = 0; i < f->F; i++) {
        unsigned long t;
        double mas = 0, menos = 0;
        // Read without ln because a type 3 hypothesis has its two coefficients next; the fin_linea
        // at the end of the loop drops the rest for every type.
        if (!r.v_u(&t, 0xFFFF, false)) return false;
        if (t < 1 || t > 5) return r.falla("tipoh > 0 && tipoh < 6");
        if (t == 4 && f->numModos != 0) return r.falla("DatosObra->numModos == 0");
        if (t == 3) {
            if (!r.v_double(&mas, false) || !r.v_double(&menos, false)) return false;
            // Written as negated ranges so that a NaN, which strtod accepts, fails too. One
            // coefficient may be 0, but not both.
            if (!(mas >= 0 && mas < 10.5) || !(menos >= 0 && menos < 10.5) || !(mas + menos > 0))
                return r.falla("coeficientes de una hipotesis de tipo 3");
            reales += (mas != 0 && menos != 0) ? 2 : 1;
        } else
            reales++;
        r.fin_linea();
        f->tipoh.push_back((int)t), f->coefmas.push_back(mas), f->coefmenos.push_back(menos);
    }
    if (reales != f->S) return r.falla("numHipotesisRealEstaticas == DatosObra->numHipotesisRealEstaticas");
    // D and HD go with the modes: both 0 when numModos is 0, both above 0 otherwise.
    if (f->numModos == 0 ? (f->D != 0 || f->HD != 0) : (f->D == 0 || f->HD == 0))
        return r.falla("direcciones dinamicas y modos");
    unsigned long a, b, c;
    if (!r.v_u(&a, 0xFFFF, true) || !r.v_u(&b, 0xFFFF, true) || !r.v_u(&c, 0xFFFF, true)) return false;
    f->cabecera1 = a, f->norma = b, f->cabecera2 = c;
    return true;
}

// Reads the mesh data down to the two cover values, before the slab counts. Its last read uses ln,
// which leaves the cursor at a line start for the line reads that follow.
inline bool malla(lector_t &r, prl_malla_t *m, unsigned norma)
{
    if (!r.v_char(&m->Reti_o_Losa, true)) return false;
    if (m->Reti_o_Losa != 'R' && m->Reti_o_Losa != 'L') return r.falla("s_malla.Reti_o_Losa == 'R' || 'L'");
    unsigned long d;
    // The ln flags mirror the layout: two values share a line, the first read with false and the
    // second with true.
    if (!r.v_double(&m->BaseX, false) || !r.v_double(&m->BaseY, true) || !r.v_double(&m->OrgX, false) ||
        !r.v_double(&m->OrgY, true) || !r.v_double(&m->lenX, false) || !r.v_u(&d, 0xFFFF, true))
        return false;
    m->divX = (unsigned)d;
    if (!r.v_double(&m->lenY, false) || !r.v_u(&d, 0xFFFF, true)) return false;
    m->divY = (unsigned)d;
    if (m->divX == 0 || m->divY == 0) return r.falla("divisiones > 0");
    if (!r.v_double(&m->alfa, false) || !r.v_double(&m->beta, true)) return false;
    // Only an 'R' mesh has this line; reading it for an 'L' mesh would take the material values
    // and shift all that follows.
    if (m->Reti_o_Losa == 'R' && (!r.v_double(&m->datoRet1, false) || !r.v_double(&m->datoRet2, true))) return false;
    if (!r.v_double(&m->Ef, true) || !r.v_double(&m->fydNeg, true) || !r.v_double(&m->fydPos, true) ||
        !r.v_double(&m->fcdHorm, true) || !r.v_double(&m->fcOblicua, true) || !r.v_double(&m->fcvPunz, false) ||
        !r.v_double(&m->fcvCort, true))
        return false;
    // The stored Ef is ten times the figure in the file, so a test comparing it with the text must
    // allow for that.
    m->Ef *= 10;
    if (!(m->Ef > 0) || !(m->fydNeg > 0) || !(m->fydPos > 0) || !(m->fcdHorm > 0)) return r.falla("materiales > 0");
    // norma decides the three shear values: exactly 0 for 6 and 7, all above 0 for 1 to 5. Any
    // other norma is a fault, found only once a mesh is read.
    if (norma == 6 || norma == 7) {
        if (m->fcOblicua != 0 || m->fcvPunz != 0 || m->fcvCort != 0) return r.falla("s_malla.fcOblicua == 0.");
    } else if (norma >= 1 && norma <= 5) {
        if (!(m->fcOblicua > 0) || !(m->fcvPunz > 0) || !(m->fcvCort > 0)) return r.falla("s_malla.fcOblicua > 0.");
    } else
        return r.falla("norma fuera de 1 a 7");
    unsigned long i1, i2, i3;
    if (!r.v_u(&i1, 32767, true) || !r.v_u(&i2, 32767, true) || !r.v_u(&i3, 32767, true)) return false;
    m->indHorm = (unsigned)i1, m->indAceroPos = (unsigned)i2, m->indAceroNeg = (unsigned)i3;
    double rs, ri;
    if (!r.v_double(&rs, true) || !r.v_double(&ri, true)) return false;
    // Both values must be exactly -1, and neither is stored in the mesh.
    if (rs != -1.0 || ri != -1.0) return r.falla("s_malla.RecubSup_Antiguo == -1.");
    return true;
}

// Reads one slab without its loads. calculada comes from the slab's position in the mesh and must
// agree with the flag in the file; it also decides which fields are present. hayReticular tells
// whether an earlier calculated slab of this mesh was of type 'R'.
inline bool losa(lector_t &r, const prl_fichero_t &f, const prl_malla_t &m, bool calculada, bool hayReticular,
                 prl_losa_t *l)
{
    unsigned long v;
    if (!r.l_cuenta(&v, 1)) return false;
    l->es_de_la_malla = (int)v;
    if (l->es_de_la_malla != (calculada ? 1 : 0)) return r.falla("es_de_la_malla");
    if (calculada) {
        l->cargaSuperficial.resize(f.F);
        for (auto &c : l->cargaSuperficial)
            if (!r.l_double(&c)) return false;
    }
    if (!r.l_double(&l->canto) || !r.l_double(&l->desnivel) || !r.l_double(&l->CoefEmpContorno)) return false;
    if (calculada && !(l->CoefEmpContorno >= 0 && l->CoefEmpContorno <= 1)) return r.falla("CoefEmpContorno");
    if (!r.v_char(&l->tipo, true)) return false;
    if (calculada) {
        // An 'R' mesh takes calculated slabs of type 'R' or 'A', an 'L' mesh only 'L'. Slabs that
        // are not calculated may have any of the four types, whatever the mesh.
        const bool bien = m.Reti_o_Losa == 'R' ? (l->tipo == 'R' || l->tipo == 'A') : l->tipo == 'L';
        if (!bien) return r.falla(std::string("tipo de losa ") + l->tipo);
        if (l->tipo == 'A' && !hayReticular) return r.falla("abaco sin reticular antes");
        if (l->tipo == 'L' && !r.v_double(&l->modulo_balasto, true)) return false;
        // Also passes for types 'R' and 'A', where nothing was read and the value is still 0.
        if (l->modulo_balasto < 0) return r.falla("modulo_balasto");
    } else if (l->tipo != 'R' && l->tipo != 'A' && l->tipo != 'L' && l->tipo != 'U')
        return r.falla("tipo de losa no calculada");
    if ((l->tipo == 'R' || l->tipo == 'U') && !r.v_double(&l->capa_compresion, true)) return false;
    unsigned long nc;
    if (!r.l_cuenta(&nc, 0xFFFFFFFFul)) return false;
    // Only an 'R' slab may come without contours; a calculated one then has neither nodes nor
    // loads in the file.
    if (nc == 0 && l->tipo != 'R') return r.falla("losa sin contornos");
    l->contornos.resize(nc);
    for (unsigned long i = 0; i < nc; i++) {
        if (!r.contorno(&l->contornos[i], true)) return false;
        if (calculada)
            for (const auto &q : l->contornos[i])
                if (!(q.CoefEmp >= 0 && q.CoefEmp <= 1)) return r.falla("CoefEmp");
        // These lines sit between the first contour and the second, so they must be read inside
        // the loop.
        if (i == 0 && calculada && l->tipo == 'L') {
            if (!r.v_char(&l->rectangular, true)) return false;
            if (l->rectangular == 'R') {
                if (!r.v_double(&l->luz_menor, true)) return false;
                if (!(l->luz_menor > 0 && l->luz_menor < 25)) return r.falla("luz_menor");
            }
        }
    }
    // Must stay in step with the caller, which reads loads under the same condition: calculated
    // and with contours. A node count of 0 is accepted.
    if (calculada && nc > 0) {
        unsigned long n;
        if (!r.l_cuenta(&n, 0x7FFFFFFF)) return false;
        l->nudos.resize(n);
        for (auto &d : l->nudos) {
            std::string s;
            if (!r.l_linea(&s)) return false;
            // The blank before %c%c skips spaces ahead of the first letter, but none is skipped
            // between the two, so they must be adjacent: "..., NG" gives c1 'N' and c2 'G'.
            if (std::sscanf(s.c_str(), "%lf, %lf, %lu, %lf, %lf, %c%c", &d.x, &d.y, &d.nudo, &d.xNudo, &d.yNudo, &d.c1,
                            &d.c2) != 7)
                return r.falla("nudo ilegible '" + s + "'");
        }
    }
    return true;
}

// Reads the loads of one slab: for each hypothesis the surface, line and point loads in that
// order, then the closing values of the slab.
inline bool cargas(lector_t &r, const prl_fichero_t &f, prl_losa_t *l)
{
    l->cargas.resize(f.F);
    for (unsigned h = 0; h < f.F; h++) {
        prl_hip_cargas_t &c = l->cargas[h];
        unsigned long n;
        if (!r.l_cuenta(&n, 0xFFFFFFFFul)) return false;
        // Types 3 and 4 still have their three counts in the file, but these must be 0.
        const bool prohibidas = f.tipoh[h] == 3 || f.tipoh[h] == 4;
        if (n > 0 && prohibidas) return r.falla("cargas en una hipotesis de tipo 3 o 4");
        c.superficiales.resize(n);
        for (auto &s : c.superficiales) {
            unsigned long nc;
            if (!r.l_double(&s.valor) || !r.l_cuenta(&nc, 0xFFFFFFFFul)) return false;
            if (nc == 0) return r.falla("carga superficial sin contornos");
            s.contornos.resize(nc);
            for (auto &k : s.contornos)
                if (!r.contorno(&k, false)) return false;
        }
        // Pass 0 reads line loads of five numbers, pass 1 point loads of three; v is sized to
        // match, and its size is the number of fields demanded.
        for (int clase = 0; clase < 2; clase++) {
            if (!r.l_cuenta(&n, 0xFFFFFFFFul)) return false;
            if (n > 0 && prohibidas) return r.falla("cargas en una hipotesis de tipo 3 o 4");
            for (unsigned long i = 0; i < n; i++) {
                std::string s;
                if (!r.l_linea(&s)) return false;
                std::vector<double> v(clase == 0 ? 5 : 3);
                const int leidos = clase == 0 ? std::sscanf(s.c_str(), "%lf,%lf,%lf,%lf,%lf", &v[0], &v[1], &v[2], &v[3], &v[4])
                                              : std::sscanf(s.c_str(), "%lf,%lf,%lf", &v[0], &v[1], &v[2]);
                if (leidos != (int)v.size()) return r.falla("carga ilegible '" + s + "'");
                (clase == 0 ? c.lineales : c.puntuales).push_back(v);
            }
        }
    }
    if (!r.v_double(&l->permanencia, true)) return false;
    std::string s;
    // Takes two whole lines and drops their content. Both must be consumed, or parteLosa would be
    // read from the wrong line.
    if (!r.l_linea(&s) || !r.l_linea(&s)) return false;
    // The limit is one below the largest 32-bit value, so 0xFFFFFFFF is refused, as 0 is by the
    // next check.
    if (!r.v_u(&l->parteLosa, 0xFFFFFFFEul, true)) return false;
    if (l->parteLosa == 0) return r.falla("parteLosa > 0");
    return true;
}

}   // namespace prueba_prulos_detalle

// Clears f, then reads the general data, the groups, their meshes and the slabs. After a fault f
// keeps what had been read up to there, so its contents count only when the answer is "".
inline std::string prueba_lee_prulos(const std::string &texto, prl_fichero_t *f)
{
    using namespace prueba_prulos_detalle;
    lector_t r;
    r.t = texto;
    *f = prl_fichero_t{};
    unsigned long ng, nt;
    if (!general(r, f) || !r.v_u(&ng, 0xFFFF, true) || !r.v_u(&nt, 0xFFFF, true)) return r.fallo;
    if (ng == 0 || nt == 0) return "sin grupos o sin losas";
    f->nTotalLosas = (unsigned)nt;
    unsigned long contadas = 0, noCalculadas = 0;
    f->grupos.resize(ng);
    for (auto &g : f->grupos) {
        unsigned long np, nm;
        if (!r.v_u(&np, 0x7FFFFFFF, true)) return r.fallo;
        if (np == 0) return "grupo sin plantas";
        g.cotas.resize(np);
        for (size_t i = 0; i < np; i++) {
            if (!r.v_double(&g.cotas[i], true)) return r.fallo;
            // Levels must rise strictly; two equal ones are a fault.
            if (i > 0 && !(g.cotas[i] > g.cotas[i - 1])) {
                r.falla("cotaDePlanta[pl] > cotaDePlanta[pl-1]");
                return r.fallo;
            }
        }
        if (!r.v_u(&g.nudosPorPlanta, 0xFFFFFFFFul, true) || !r.v_u(&nm, 0x7FFFFFFF, true)) return r.fallo;
        g.mallas.resize(nm);
        for (auto &m : g.mallas) {
            unsigned long nl, nc, nlim;
            if (!malla(r, &m, f->norma) || !r.l_cuenta(&nl, 0xFFFF) || !r.l_cuenta(&nc, 0xFFFF)) return r.fallo;
            // At least one slab must be calculated, and no more than there are; the loops below
            // index losas up to nc.
            if (nl == 0 || nc < 1 || nc > nl) {
                r.falla("numdelosas_de_calculo");
                return r.fallo;
            }
            m.numdelosas_de_calculo = (unsigned)nc;
            if (!r.l_cuenta(&nlim, 0xFFFFFFFFul)) return r.fallo;
            if (nlim == 0) {
                r.falla("sin contornos limite");
                return r.fallo;
            }
            m.limites.resize(nlim);
            for (auto &c : m.limites)
                if (!r.contorno(&c, false)) return r.fallo;
            m.losas.resize(nl);
            bool hayReticular = false;
            for (unsigned long i = 0; i < nl; i++) {
                if (!losa(r, *f, m, i < nc, hayReticular, &m.losas[i])) return r.fallo;
                // Set after the slab is read, so an 'A' slab needs an 'R' before it. The flag
                // starts again at false for each mesh.
                if (i < nc && m.losas[i].tipo == 'R') hayReticular = true;
            }
            // The loads follow all the slabs of the mesh, in slab order, hence a second loop
            // rather than a read inside losa().
            for (unsigned long i = 0; i < nc; i++)
                if (!m.losas[i].contornos.empty() && !cargas(r, *f, &m.losas[i])) return r.fallo;
            contadas += nl;
            noCalculadas += nl - nc;
        }
    }
    std::string s;
    if (!r.l_linea(&s)) return r.fallo;
    // The line must be exactly FIN apart from a carriage return; a leading blank or an empty line
    // before it is a fault.
    if (s != "FIN") return "sin FIN al final";
    // nTotalLosas counts calculated slabs alone. With meshes of 5 slabs (3 calculated) and 4 (all
    // calculated), contadas is 9 and noCalculadas 2, so nt must be 7.
    if (contadas != nt + noCalculadas) return "las losas no suman nTotalLosas";
    return "";
}
