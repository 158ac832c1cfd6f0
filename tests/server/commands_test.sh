#!/usr/bin/env bash
# The server's command line, and the private server that ./play starts. Arguments: kivor-server, the tools folder.
# shellcheck disable=SC2016  # The stand-in games expand their own variables.
set -eEuo pipefail
trap 'echo "failed at line $LINENO" >&2' ERR

server=$1
launcher=$2/with-private-server
XDG_DATA_HOME=$(mktemp -d -t 'kivor test-XXXXXX')
export XDG_DATA_HOME
unset KIVOR_SERVER_URL
trap 'rm -rf "$XDG_DATA_HOME"' EXIT
folder=$XDG_DATA_HOME/kivor/server

# play SCRIPT: runs the script in the game's place.
play() { "$launcher" "$server" bash -c "$1"; }

# The game: it finds a server that it can trust, and prints the address.
online='address=${KIVOR_SERVER_URL#https://}; address=${address%/api.php}
    openssl s_client -connect "$address" -CAfile "$KIVOR_SERVER_CA" -verify_return_error -verify_ip 127.0.0.1 \
        </dev/null &>/dev/null && echo "$address"'

is_closed() { ! (: <"/dev/tcp/${1/://}") 2>/dev/null; }

# refuses MESSAGE ARGUMENT...: the server fails to start and says why.
refuses() {
    local said
    ! said=$("$server" --db "$folder/kivor.db" --cert "$folder/certificate.pem" --key "$folder/key.pem" --port 0 \
        "${@:2}" 2>&1) && [[ $said == *"$1"* ]]
}

# The server lasts as long as the game; its keys are private and are made once, and so are its folder and the
# player's folder that holds it.
address=$(play "$online")
is_closed "$address"
[[ $(stat -c %a "$folder/.." "$folder" "$folder/key.pem" "$folder/kivor.db" "$folder/kivor.db.key" | xargs) == \
    "700 700 600 600 600" ]]
keys=$(cat "$folder/key.pem" "$folder/kivor.db.key")
play 'exit 7' || status=$?
[[ ${status:-0} == 7 && $(cat "$folder/key.pem" "$folder/kivor.db.key") == "$keys" ]]

# A signal ends the game and the server.
address=$(play "$online"' && kill $PPID && exec sleep 3600' || true)
[[ -n $address ]]
is_closed "$address"

# An expired certificate is renewed.
openssl x509 -in "$folder/certificate.pem" -key "$folder/key.pem" -days -1 -out "$folder/certificate.pem"
play "$online"

[[ $(KIVOR_SERVER_URL=elsewhere play 'echo $KIVOR_SERVER_URL') == elsewhere ]]

[[ $("$server" --help) == Usage:* ]]
refuses 'unknown option --fast' --fast
refuses '--db needs a value' --db
refuses '--port must be' --port 65536
refuses 'not an IP address' --bind nowhere
refuses 'absent.pem: No such file' --key "$folder/absent.pem"
refuses 'not a certificate and its key' --key /dev/null

# A database is served only with the key that hides its players' identities; a new key would orphan every entry, so
# none is made in place of a missing one.
mv "$folder/kivor.db.key" "$folder/kept.key"
refuses 'kivor.db.key, is missing'
[[ ! -e $folder/kivor.db.key ]]
openssl rand -hex 32 >"$folder/kivor.db.key"
refuses 'kivor.db.key, is not the one it was written with'
mv "$folder/kept.key" "$folder/kivor.db.key"
play "$online"

# A folder that an earlier server left open to others is closed.
chmod 755 "$folder"
play "$online"
[[ $(stat -c %a "$folder") == 700 ]]

# With a broken database the game still runs, offline.
echo 'This is not a database.' >"$folder/kivor.db"
refuses 'kivor.db: file is not a database'
play '[[ -z ${KIVOR_SERVER_URL:-} ]]'
