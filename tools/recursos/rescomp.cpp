// rescomp.cpp - the resource compiler: sources to resource files and back.
//
// The source is read line by line.  A line is split into words: bare words
// (numbers, keywords, icon rows), texts between double quotes (with the
// escapes \" \\ \n \t \xHH) and references (@ followed by a number).  A
// record opens with its keyword and number, gathers its lines and is
// written when its FIN line comes; its body size and every count are checked
// then against what the reader takes.
#include "rescomp.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

#include "fuente.h"
#include "plat_cp.h"


// Turns a text description of menus, dialogs, string tables and one-bit icons into a run of binary
// records, and lists such a file back as text. Going in, compilador_t keeps one record open at a
// time and appends it to the output only at its FIN, when its count and body size are known.
// Coming back, resc_lista walks the headers and hands each body to a lector_t that cannot read
// beyond it, then requires the body to be used up exactly. Both directions index this table with
// the type number stored in the file, so its order must agree with the RESC_ constants.
static const char *s_nombres_tipo[4] = {"MENU", "DIALOGO", "STRING", "ICONO"};

// ---------------------------------------------------------------- words of a line

enum { PAL_PALABRA, PAL_TEXTO, PAL_REFERENCIA };

// One word of a source line. The class is kept apart from the value because a quoted "FIN" or "12"
// must not pass for the keyword or the number where the class is checked.
struct palabra_t {
    int clase;
    std::string valor;   // OEM bytes for a text, the word as written otherwise
};

// Reads a quoted text starting after its opening quote at *i; leaves *i past
// the closing quote.  False with the reason.
static bool lee_texto(const std::string &l, size_t *i, std::string *oem, std::string *motivo)
{
    static const fte_reglas_t reglas = {true, false, false};
    return fte_decodifica(l, i, reglas, oem, motivo);
}

// Appends the words of l to *pal; an empty or comment-only line adds none and still succeeds. On
// failure *pal may already hold the words before the faulty text.
static bool parte_linea(const std::string &l, std::vector<palabra_t> *pal, std::string *motivo)
{
    size_t i = 0;
    while (i < l.size()) {
        char c = l[i];
        if (c == ' ' || c == '\t') {
            i++;
            continue;
        }
        // Tested only where a word may begin, so a // inside a bare word (a//b) stays part of that
        // word, and one inside quotes belongs to the text.
        if (c == '/' && i + 1 < l.size() && l[i + 1] == '/') break;   // comment to the end
        palabra_t p;
        if (c == '"') {
            p.clase = PAL_TEXTO;
            i++;
            if (!lee_texto(l, &i, &p.valor, motivo)) return false;
        } else {
            // A quote also ends a bare word, so TITULO"Abc" gives two words. The word has one
            // character at least, since c is neither a blank nor a quote; the index into valor and
            // the loop's progress rest on that.
            size_t f = i;
            while (f < l.size() && l[f] != ' ' && l[f] != '\t' && l[f] != '"') f++;
            p.valor = l.substr(i, f - i);
            p.clase = PAL_PALABRA;
            if (p.valor[0] == '@') {
                p.clase = PAL_REFERENCIA;
                // The mark goes and the digits stay, so a reference can be parsed as a plain
                // number. A lone @ leaves an empty value, which entero refuses.
                p.valor.erase(0, 1);
            }
            i = f;
        }
        pal->push_back(std::move(p));
    }
    return true;
}

// Decimal number with an optional sign, the whole word or nothing: "12a", "" and a lone "-" fail.
// *v is written only on success.
static bool entero(const std::string &t, long min, long max, long *v)
{
    if (t.empty()) return false;
    size_t i = 0;
    bool neg = false;
    if (t[0] == '-' || t[0] == '+') {
        neg = t[0] == '-';
        i = 1;
    }
    if (i >= t.size()) return false;
    long r = 0;
    for (; i < t.size(); i++) {
        if (t[i] < '0' || t[i] > '9') return false;
        r = r * 10 + (t[i] - '0');
        // Stops a long row of digits before r can overflow. The cap lies above every limit the
        // callers pass, so it refuses nothing they would take.
        if (r > 100000) return false;
    }
    if (neg) r = -r;
    if (r < min || r > max) return false;
    *v = r;
    return true;
}

// ---------------------------------------------------------------- compiling

namespace {

// State of one compilation, good for a single call of compila. The name, output and error belong
// to the caller and must outlive it. tipo is -1 between records; abre sets it and cierra clears
// it, and compila chooses by it how to read the next line.
struct compilador_t {
    const std::string &nombre;
    std::vector<uint8_t> *salida;
    std::string *error;
    int linea = 0;

    compilador_t(const std::string &n, std::vector<uint8_t> *s, std::string *e) : nombre(n), salida(s), error(e) {}

    // the record being gathered
    int tipo = -1;
    long id = 0;
    int linea_registro = 0;
    // Count for the header: strings, menu entries or icon rows so far. A dialog counts in n_items
    // instead and copies it here on closing.
    long num = 0;
    // Strings and icon rows go straight in here; the bodies of dialogs and menus are put together
    // in cierra.
    std::vector<uint8_t> cuerpo;
    // DIALOGO
    bool con_titulo = false, con_colores = false;
    std::string titulo;
    uint8_t colores[4] = {0, 0, 0, 0};
    // Encoded dialog elements, and menu entries too: both wait here because the title or the
    // colours come before them in the body.
    std::vector<uint8_t> items;
    long n_items = 0;
    // An offset and not a pointer, as the vector may move while it grows. It is -1 when no element
    // of type 10 is open to take COLUMNA lines.
    long ncols_pos = -1;     // offset in `items` of the open list's ncols byte
    // ICONO
    long npix = 0;
    // Pairs of type and number for the whole source, not reset by abre: MENU 5 and DIALOGO 5 may
    // live together, two MENU 5 may not.
    std::set<std::pair<int, long>> vistos;

    // Puts the file name and current line before the reason and returns false, so that a caller
    // can report and leave in one statement. A later call replaces the earlier message.
    bool falla(const std::string &motivo)
    {
        *error = fte_formatea("%s:%d: ", nombre.c_str(), linea) + motivo;
        return false;
    }
    void byte(std::vector<uint8_t> &v, long b) { v.push_back(static_cast<uint8_t>(b & 0xFF)); }
    // Low byte first, whatever the machine's order. Negative values go in two's complement (-2
    // gives FE FF), and sizes above 32767 pass as well (40000 gives 40 9C), which the listing
    // reads back unsigned.
    void int16(std::vector<uint8_t> &v, long x)
    {
        v.push_back(static_cast<uint8_t>(x & 0xFF));
        v.push_back(static_cast<uint8_t>((x >> 8) & 0xFF));
    }
    void texto(std::vector<uint8_t> &v, const std::string &t)
    {
        v.insert(v.end(), t.begin(), t.end());
        v.push_back(0);
    }
    // Takes the signed and the unsigned spelling of a byte: -1 and 255 both end up as FF once
    // stored. The listing may therefore show another number than the source had, for the same
    // byte.
    bool num_byte(const palabra_t &p, const char *que, long *v)
    {
        if (p.clase != PAL_PALABRA || !entero(p.valor, -128, 255, v))
            return falla(fte_formatea("%s debe ser un numero de -128 a 255", que));
        return true;
    }
    // The class of the word is not looked at here, because ITEM also passes its @ references
    // through this check.
    bool num_int16(const palabra_t &p, const char *que, long *v)
    {
        if (!entero(p.valor, -32768, 32767, v))
            return falla(fte_formatea("%s debe ser un numero de -32768 a 32767", que));
        return true;
    }

    // Opens a record from its first line and clears what the previous one gathered. The test of
    // the word count must come before p[1] and p[2] are touched.
    bool abre(const std::vector<palabra_t> &p)
    {
        int t = -1;
        for (int k = 0; k < 4; k++)
            if (p[0].valor == s_nombres_tipo[k]) t = k;
        if (t < 0) return falla("se esperaba DIALOGO, STRING, MENU o ICONO, no '" + p[0].valor + "'");
        if (p.size() != (t == RESC_ICONO ? 3u : 2u))
            return falla(t == RESC_ICONO ? "ICONO lleva numero y lado en pixeles" : "se esperaba el numero del registro");
        if (!num_int16(p[1], "el numero del registro", &id)) return false;
        if (!vistos.insert({t, id}).second)
            return falla(fte_formatea("%s %ld repetido", s_nombres_tipo[t], id));
        tipo = t;
        linea_registro = linea;
        num = 0;
        cuerpo.clear();
        con_titulo = con_colores = false;
        titulo.clear();
        memset(colores, 0, sizeof colores);
        items.clear();
        n_items = 0;
        ncols_pos = -1;
        if (t == RESC_ICONO) {
            // A multiple of 8 lets each row fill whole bytes. The upper limit only keeps the side
            // within 16 bits; the body limit in cierra is tighter: 720 gives 720 * 90 = 64800
            // bytes and fits, 728 gives 66248 and does not.
            if (!entero(p[2].valor, 8, 32760, &npix) || npix % 8 != 0)
                return falla("el lado del icono debe ser un multiplo de 8 (8 a 32760)");
        }
        return true;
    }

    // Encodes one line of a dialog into items. A line that fails halfway may leave bytes behind,
    // which does no harm since the compilation ends there and its output is dropped.
    bool linea_dialogo(const std::vector<palabra_t> &p)
    {
        const std::string &k = p[0].valor;
        if (k == "TITULO") {
            if (p.size() != 2 || p[1].clase != PAL_TEXTO) return falla("TITULO lleva un texto entre comillas");
            if (con_titulo || n_items > 0) return falla("TITULO va una vez, antes de los elementos");
            titulo = p[1].valor;
            con_titulo = true;
            return true;
        }
        if (k == "COLORES") {
            if (p.size() != 3) return falla("COLORES de un dialogo lleva dos numeros");
            if (con_colores || n_items > 0) return falla("COLORES va una vez, antes de los elementos");
            long a, b;
            if (!num_byte(p[1], "el color del titulo", &a) || !num_byte(p[2], "el color de fondo", &b)) return false;
            colores[0] = static_cast<uint8_t>(a);
            colores[1] = static_cast<uint8_t>(b);
            con_colores = true;
            return true;
        }
        if (k == "ITEM") {
            if (p.size() != 7) return falla("ITEM lleva tipo, texto o @referencia, fila, columna, b3 y b4");
            long t;
            if (!entero(p[1].valor, -1000, 1000, &t) || t < 0 || t > 16)
                return falla("tipo de elemento fuera de 0..16: " + p[1].valor);
            if (n_items >= 32767) return falla("demasiados elementos");
            // Any new element closes the column list of the one before, so a COLUMNA can only
            // follow its own type 10 element or another COLUMNA of it.
            ncols_pos = -1;
            byte(items, t);
            if (t == 7 || t == 8) {
                long ref;
                // When the number is out of range num_int16 has already written a message; the
                // falla below replaces it with the one about references.
                if (p[2].clase != PAL_REFERENCIA || !num_int16(p[2], "la referencia", &ref))
                    return falla("los elementos de tipo 7 y 8 llevan @numero del registro ICONO o MENU");
                int16(items, ref);
            } else {
                if (p[2].clase != PAL_TEXTO) return falla("este tipo de elemento lleva un texto entre comillas");
                texto(items, p[2].valor);
            }
            const char *que[4] = {"la fila", "la columna", "b3", "b4"};
            for (int j = 0; j < 4; j++) {
                long v;
                if (!num_byte(p[3 + j], que[j], &v)) return false;
                byte(items, v);
            }
            if (t == 10) {
                // Reserves the count byte, still 0, and remembers where it is; each COLUMNA adds
                // one to it. An element of type 10 without columns is valid and keeps the 0.
                ncols_pos = static_cast<long>(items.size());
                byte(items, 0);
            }
            n_items++;
            return true;
        }
        if (k == "COLUMNA") {
            if (ncols_pos < 0) return falla("COLUMNA va detras de un ITEM de tipo 10");
            if (p.size() != 6 || p[1].clase != PAL_TEXTO || p[5].clase != PAL_TEXTO)
                return falla("COLUMNA lleva \"titulo\", ancho, tipo, estado y \"formato\"");
            // The listing reads this count as a signed byte, so 128 would come back negative.
            if (items[ncols_pos] >= 127) return falla("demasiadas columnas");
            long ancho, estado;
            if (!num_byte(p[2], "el ancho", &ancho)) return false;
            // The class test also keeps out @, which parte_linea turns into a reference with an
            // empty value.
            if (p[3].clase != PAL_PALABRA || p[3].valor.size() != 1) return falla("el tipo de columna es una letra");
            const unsigned char letra = static_cast<unsigned char>(p[3].valor[0]);
            if (letra <= 0x20 || letra >= 0x7F || letra == '"')   // what the listing can write back
                return falla("el tipo de columna es un caracter visible de 7 bits");
            if (!num_byte(p[4], "el estado", &estado)) return false;
            texto(items, p[1].valor);
            byte(items, ancho);
            byte(items, static_cast<unsigned char>(p[3].valor[0]));
            byte(items, estado);
            texto(items, p[5].valor);
            // Counted last, once title, width, type, state and format are all in place.
            items[ncols_pos]++;
            return true;
        }
        return falla("se esperaba TITULO, COLORES, ITEM, COLUMNA o FIN, no '" + k + "'");
    }

    // An empty text is a valid string and takes just its closing zero; the count in the header,
    // not a mark in the body, tells where the list ends.
    bool linea_string(const std::vector<palabra_t> &p)
    {
        if (p.size() != 1 || p[0].clase != PAL_TEXTO) return falla("cada cadena es un texto entre comillas");
        if (num >= 32767) return falla("demasiadas cadenas");
        texto(cuerpo, p[0].valor);
        num++;
        return true;
    }

    // Colours go to their own array and entries to items. An entry is its text with the closing
    // zero, one state byte and two 16-bit values: "Abrir" takes 6 + 1 + 4 = 11 bytes.
    bool linea_menu(const std::vector<palabra_t> &p)
    {
        const std::string &k = p[0].valor;
        if (k == "COLORES") {
            if (p.size() != 5) return falla("COLORES de un menu lleva cuatro numeros");
            if (con_colores || num > 0) return falla("COLORES va una vez, antes de las entradas");
            for (int j = 0; j < 4; j++) {
                long v;
                if (!num_byte(p[1 + j], "el color", &v)) return false;
                colores[j] = static_cast<uint8_t>(v);
            }
            con_colores = true;
            return true;
        }
        if (k == "ENTRADA") {
            if (p.size() != 5 || p[1].clase != PAL_TEXTO) return falla("ENTRADA lleva \"texto\", estado, valor1 y valor2");
            long e, v1, v2;
            if (!num_byte(p[2], "el estado", &e) || !num_int16(p[3], "valor1", &v1) || !num_int16(p[4], "valor2", &v2))
                return false;
            if (num >= 32767) return falla("demasiadas entradas");
            texto(items, p[1].valor);
            byte(items, e);
            int16(items, v1);
            int16(items, v2);
            num++;
            return true;
        }
        return falla("se esperaba COLORES, ENTRADA o FIN, no '" + k + "'");
    }

    // Packs a row of npix dots into npix / 8 bytes. Too many rows are refused here, too few only
    // in cierra.
    bool linea_icono(const std::vector<palabra_t> &p)
    {
        if (p.size() != 1 || p[0].clase != PAL_PALABRA) return falla("cada fila del icono es una palabra de '#' y '.'");
        const std::string &f = p[0].valor;
        if (static_cast<long>(f.size()) != npix) return falla(fte_formatea("la fila debe tener %ld puntos", npix));
        if (num >= npix) return falla(fte_formatea("el icono tiene mas de %ld filas", npix));
        for (long b = 0; b < npix / 8; b++) {
            uint8_t v = 0;
            for (int j = 0; j < 8; j++) {
                char c = f[b * 8 + j];
                if (c != '#' && c != '.') return falla("las filas del icono solo llevan '#' y '.'");
                // The leftmost dot goes to the highest bit: "#......#" gives 81 hexadecimal and
                // "##......" gives C0.
                if (c == '#') v |= static_cast<uint8_t>(0x80 >> j);
            }
            cuerpo.push_back(v);
        }
        num++;
        return true;
    }

    // Assembles the body and writes four 16-bit fields (type, number, count, size) followed by it.
    // STRING 5 holding just "AB" gives 02 00 05 00 01 00 03 00 and then 41 42 00. Nothing reaches
    // the output if a check fails.
    bool cierra()
    {
        if (tipo == RESC_DIALOGO) {
            cuerpo.clear();
            // A dialog without TITULO or COLORES is valid: it gets an empty title and zero
            // colours, as abre left them.
            texto(cuerpo, titulo);
            cuerpo.push_back(colores[0]);
            cuerpo.push_back(colores[1]);
            cuerpo.insert(cuerpo.end(), items.begin(), items.end());
            num = n_items;
        } else if (tipo == RESC_MENU) {
            cuerpo.assign(colores, colores + 4);
            cuerpo.insert(cuerpo.end(), items.begin(), items.end());
        } else if (tipo == RESC_ICONO) {
            if (num != npix) return falla(fte_formatea("el icono tiene %ld filas y debe tener %ld", num, npix));
            num = npix;
        }
        // The size field has 16 bits; a longer body would be cut in the header and the reader
        // would lose the start of the next record.
        if (cuerpo.size() > 65535)
            return falla(fte_formatea("el cuerpo de %s %ld ocupa %zu bytes (maximo 65535)", s_nombres_tipo[tipo], id,
                                  cuerpo.size()));
        int16(*salida, tipo);
        int16(*salida, id);
        int16(*salida, num);
        int16(*salida, static_cast<long>(cuerpo.size()));
        salida->insert(salida->end(), cuerpo.begin(), cuerpo.end());
        tipo = -1;
        return true;
    }

    // Drives the record state line by line and stops at the first error. A source without records
    // succeeds and gives an empty output.
    bool compila(const std::string &fuente)
    {
        size_t pos = 0;
        std::string f = fuente;
        // A UTF-8 mark at the start would otherwise stick to the first keyword; the end-of-file
        // character of old DOS editors, dropped next, would count as a word of its own or join the
        // last one.
        if (f.compare(0, 3, "\xEF\xBB\xBF") == 0) f.erase(0, 3);
        if (!f.empty() && f.back() == '\x1A') f.pop_back();
        while (pos < f.size()) {
            size_t fin = f.find('\n', pos);
            // The last line may lack its line feed. pos then goes one beyond the end, which
            // finishes the loop.
            if (fin == std::string::npos) fin = f.size();
            std::string l = f.substr(pos, fin - pos);
            pos = fin + 1;
            linea++;
            if (!l.empty() && l.back() == '\r') l.pop_back();
            std::vector<palabra_t> p;
            std::string motivo;
            if (!parte_linea(l, &p, &motivo)) return falla(motivo);
            if (p.empty()) continue;
            if (tipo < 0) {
                if (p[0].clase != PAL_PALABRA) return falla("se esperaba el comienzo de un registro");
                if (!abre(p)) return false;
                continue;
            }
            // Looked for before the handlers of each type, so none of them ever sees it. The class
            // test lets a STRING record hold the text "FIN".
            if (p[0].clase == PAL_PALABRA && p[0].valor == "FIN") {
                if (p.size() != 1) return falla("FIN va solo en su linea");
                if (!cierra()) return false;
                continue;
            }
            bool bien = tipo == RESC_DIALOGO ? linea_dialogo(p)
                      : tipo == RESC_STRING  ? linea_string(p)
                      : tipo == RESC_MENU    ? linea_menu(p)
                                             : linea_icono(p);
            if (!bien) return false;
        }
        if (tipo >= 0) {
            // Points the message at the line that opened the record, more useful than the end of
            // the source.
            linea = linea_registro;
            return falla(fte_formatea("%s %ld sin FIN", s_nombres_tipo[tipo], id));
        }
        return true;
    }
};

}   // namespace

// Compiles into a local buffer and moves it out at the end, so *fichero keeps its old content when
// the source is wrong; *error then holds the place and reason.
bool resc_compila(const std::string &fuente, const std::string &nombre, std::vector<uint8_t> *fichero,
                  std::string *error)
{
    std::vector<uint8_t> bytes;
    compilador_t c(nombre, &bytes, error);
    if (!c.compila(fuente)) return false;
    *fichero = std::move(bytes);
    return true;
}

// ---------------------------------------------------------------- listing

namespace {

// Cursor over the body of one record. Reading beyond the end gives 0 and sets mal, which is never
// cleared by the reads, so a caller can take several fields in a row and check once afterwards. It
// borrows the bytes and must not outlive them.
struct lector_t {
    const uint8_t *p;
    size_t n, i = 0;
    bool mal = false;

    int u8()
    {
        if (i >= n) return mal = true, 0;
        return p[i++];
    }
    int s8() { return static_cast<int8_t>(u8()); }
    int s16()
    {
        // Two declarators are evaluated in order, so a is the low byte. With both calls inside one
        // expression the order would be left to the compiler.
        int a = u8(), b = u8();
        return static_cast<int16_t>(static_cast<uint16_t>(a | (b << 8)));
    }
    std::string texto()
    {
        size_t f = i;
        while (f < n && p[f] != 0) f++;
        // No closing zero within the body: the text is refused whole and the cursor goes to the
        // end, so what follows fails as well.
        if (f >= n) {
            mal = true;
            i = n;
            return "";
        }
        std::string t(reinterpret_cast<const char *>(p + i), f - i);
        i = f + 1;
        return t;
    }
};

}   // namespace

// A text in the source's form: quoted UTF-8 with escapes.
static std::string cita(const std::string &oem)
{
    std::string r = "\"";
    for (unsigned char c : oem) {
        if (c == '"') r += "\\\"";
        else if (c == '\\') r += "\\\\";
        else if (c == '\n') r += "\\n";
        else if (c == '\t') r += "\\t";
        else if (c < 0x20 || c == 0x7F) r += fte_formatea("\\x%02X", c);
        else if (c < 0x80) r += static_cast<char>(c);
        else {
            // A byte above 7F is written as a character only if converting it to UTF-8 and back
            // gives the same byte; otherwise it goes as \xHH, so that compiling the listing
            // restores it.
            char uno[2] = {static_cast<char>(c), 0}, u[8];
            plat_oem_a_utf8(uno, u, sizeof u);
            char vuelta[4];
            plat_utf8_a_oem(u, vuelta, sizeof vuelta);
            if (static_cast<unsigned char>(vuelta[0]) == c) r += u;
            else r += fte_formatea("\\x%02X", c);
        }
    }
    return r + "\"";
}

// Lists every record or none: *fuente changes only once the whole file has been read without
// faults. An empty file gives an empty listing.
bool resc_lista(const std::vector<uint8_t> &fichero, const std::string &nombre, std::string *fuente,
                std::string *error)
{
    std::string r;
    size_t pos = 0;
    while (pos < fichero.size()) {
        if (fichero.size() - pos < RESC_TAM_CABECERA) {
            *error = fte_formatea("%s: cabecera cortada en el byte %zu", nombre.c_str(), pos);
            return false;
        }
        const uint8_t *h = fichero.data() + pos;
        int tipo = static_cast<int16_t>(h[0] | (h[1] << 8));
        int id = static_cast<int16_t>(h[2] | (h[3] << 8));
        int num = static_cast<int16_t>(h[4] | (h[5] << 8));
        // Unlike the three fields before it, the size is not narrowed to a signed value: bodies up
        // to 65535 bytes are valid.
        size_t lon = static_cast<size_t>(h[6] | (h[7] << 8));
        pos += RESC_TAM_CABECERA;
        if (tipo < 0 || tipo > 3) {
            *error = fte_formatea("%s: registro de tipo %d fuera de 0..3", nombre.c_str(), tipo);
            return false;
        }
        std::string que = fte_formatea("%s %d", s_nombres_tipo[tipo], id);
        // Compared with the bytes left and not as pos + lon, before a reader is built over the
        // body.
        if (lon > fichero.size() - pos) {
            *error = fte_formatea("%s: el cuerpo de %s pasa del final del fichero", nombre.c_str(), que.c_str());
            return false;
        }
        lector_t l{fichero.data() + pos, lon};
        pos += lon;
        if (tipo == RESC_ICONO) r += fte_formatea("ICONO %d %d\n", id, num);
        else r += fte_formatea("%s %d\n", s_nombres_tipo[tipo], id);
        // A negative count would make the loops below run zero times; marking it here has the
        // record refused even if its body is empty.
        if (num < 0) l.mal = true;
        if (tipo == RESC_DIALOGO) {
            std::string t = l.texto();
            // Read in separate declarators, in file order; as arguments of the formatting call
            // below their order would not be fixed. The elements, columns and menu entries are
            // read likewise.
            int ct = l.u8(), cf = l.u8();
            r += "  TITULO " + cita(t) + "\n" + fte_formatea("  COLORES %d %d\n", ct, cf);
            // The test of mal ends the loop at the first short read, so a count of 32767 over a
            // tiny body does not produce thousands of empty elements.
            for (int k = 0; k < num && !l.mal; k++) {
                int kind = l.s8();
                if (kind < 0 || kind > 16) {
                    l.mal = true;
                    break;
                }
                std::string ref;
                if (kind == 7 || kind == 8) ref = fte_formatea("@%d", l.s16());
                else ref = cita(l.texto());
                int f = l.s8(), c = l.s8(), b3 = l.s8(), b4 = l.s8();
                r += fte_formatea("  ITEM %d ", kind) + ref + fte_formatea(" %d %d %d %d\n", f, c, b3, b4);
                if (kind == 10) {
                    int nc = l.s8();
                    if (nc < 0) l.mal = true;
                    for (int j = 0; j < nc && !l.mal; j++) {
                        std::string ti = l.texto();
                        int an = l.s8(), tp = l.u8(), es = l.s8();
                        std::string fo = l.texto();
                        // An @ could not be compiled again, since the source would take it for a
                        // reference; a blank or a quote would break the line into other words.
                        if (tp <= 0x20 || tp >= 0x7F || tp == '"' || tp == '@') l.mal = true;   // what the source can say
                        r += "    COLUMNA " + cita(ti) + fte_formatea(" %d %c %d ", an, tp, es) + cita(fo) + "\n";
                    }
                }
            }
        } else if (tipo == RESC_STRING) {
            for (int k = 0; k < num && !l.mal; k++) r += "  " + cita(l.texto()) + "\n";
        } else if (tipo == RESC_MENU) {
            int c[4];
            for (int &x : c) x = l.u8();
            r += fte_formatea("  COLORES %d %d %d %d\n", c[0], c[1], c[2], c[3]);
            for (int k = 0; k < num && !l.mal; k++) {
                std::string t = l.texto();
                int e = l.s8(), v1 = l.s16(), v2 = l.s16();
                r += "  ENTRADA " + cita(t) + fte_formatea(" %d %d %d\n", e, v1, v2);
            }
        } else {
            // For an icon the count is also its side, so it must pass the multiple of 8 that abre
            // demands.
            if (num % 8 != 0 || num <= 0) l.mal = true;
            for (int k = 0; k < num && !l.mal; k++) {
                std::string fila = "  ";
                for (int b = 0; b < num / 8; b++) {
                    int v = l.u8();
                    for (int j = 0; j < 8; j++) fila += (v & (0x80 >> j)) ? '#' : '.';
                }
                r += fila + "\n";
            }
        }
        // Catches both mismatches: a body shorter than its counts say (mal) and one with bytes
        // left over, such as a count of 2 over three strings.
        if (l.mal || l.i != l.n) {
            *error = fte_formatea("%s: %s danyado (su cuerpo no cuadra con sus cuentas)", nombre.c_str(), que.c_str());
            return false;
        }
        r += "FIN\n\n";
    }
    *fuente = std::move(r);
    return true;
}

// ---------------------------------------------------------------- files

bool resc_compila_fichero(const char *fuente, const char *salida, std::string *error)
{
    std::string texto;
    std::vector<uint8_t> bytes;
    // The chain stops at the first failure, so the output file is not touched unless the whole
    // source compiled. The source path also serves as the name in the messages.
    return fte_lee_fichero(fuente, &texto, error) && resc_compila(texto, fuente, &bytes, error) &&
           fte_escribe_fichero(salida, bytes, error);
}

// Reads the file as text and copies it to bytes for resc_lista; *fuente stays as it was if either
// the reading or the listing fails.
bool resc_lista_fichero(const char *fichero, std::string *fuente, std::string *error)
{
    std::string datos;
    if (!fte_lee_fichero(fichero, &datos, error)) return false;
    std::vector<uint8_t> bytes(datos.begin(), datos.end());
    return resc_lista(bytes, fichero, fuente, error);
}
